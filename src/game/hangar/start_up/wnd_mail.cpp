/*
 * Hosts the mail sign-in form in its own window and routes clicks on its buttons to it. The
 * confirm button and the form's own callback both lead to Confirm, which submits what the form
 * does not refuse.
 */
#include "game/hangar/start_up/wnd_mail.h"

#include "engine/assets/fields.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/windows/wnd_message_box.h"

namespace Orv {
namespace {

/// The mail sign-in's buttons, by their index in its layout.
namespace MailButton {
enum Index { kQuit = 55, kSwitchTab = 98, kRecover = 99, kConfirm = 100 };
}  // namespace MailButton

}  // namespace

void WndMail::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("mail", m_mail);
}

void WndMail::Init() {
    SetWidget("Text", RegionLine(*m_profile));
    m_mail.Start(
        *this,
        [this] {
            ShowRefusal(*this, {});
            m_mail.ApplyRules();
        },
        [this] { Confirm(); });
    m_mail.ShowTab();
}

void WndMail::OnChildClick(const KelViewEventArgs& e) {
    switch (e.Index()) {
    case MailButton::kQuit: return WndMessageBox::MB_ConfirmQuit();
    case MailButton::kSwitchTab: return m_mail.SwitchTab();
    case MailButton::kRecover: return m_mail.RecoverPassword();
    case MailButton::kConfirm: return Confirm();
    default: return;
    }
}

// A refusal keeps the window where it is. Otherwise the social page is laid out right after
// Submit, with no look at how the submission went.
void WndMail::Confirm() {
    if (m_mail.Refuses(*this)) return;
    m_mail.Submit();
    m_pages->Layout(BKPage::Social);
}

}  // namespace Orv
