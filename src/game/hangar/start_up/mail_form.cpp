/*
 * Runs the e-mail half of the sign-in window: one pair of fields serves both signing in and
 * registering, and m_isSignIn decides which of the two is shown and sent. Start has to come before
 * ShowTab, since it stores the heading whose title ShowTab writes. Edits and Enter are passed to
 * the owner's callbacks, and the owner calls ApplyRules, Refuses and Submit in return.
 */
#include "game/hangar/start_up/mail_form.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/core/text.h"
#include "game/contracts/hangar/type_external_platform.h"
#include "game/contracts/messages/platform_login_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/server_link/http/pass_recovery_request.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
void MailForm::Describe(Fields& fields) {
    fields.Required("address", m_address);
    fields.Required("password", m_password);
    fields.Required("confirm", m_confirm);
    fields.Required("recover", m_recover);
    fields.Required("toggle", m_toggle);
}

// The callbacks are captured by value, so the caller may pass temporaries, as WndLogin does with
// its lambdas.
void MailForm::Start(KelController& heading, const std::function<void()>& changed, const std::function<void()>& submitted) {
    m_heading = heading;
    for (const auto& input : {m_address, m_password}) {
        input->Field().valueChanged.Subscribe(heading, [changed](const std::string&) { changed(); });
        input->Field().submitted.Subscribe(heading, [submitted](const std::string&) { submitted(); });
    }
}

void MailForm::ShowTab(bool isSignIn) {
    m_isSignIn = isSignIn;
    m_heading->SetWidget("Title", isSignIn ? "UI_Email_Login" : "UI_Email_Registration");
    m_toggle->SetWidget("Text", isSignIn ? "UI_Registration" : "UI_Input");
    m_toggle->SetWidget("Title", isSignIn ? "UI_Account_Not" : "UI_Account_Yes");
    m_password->SetWidget("Placeholder", isSignIn ? "UI_Placeholder_Password" : "UI_Placeholder_Password_Think");
    // Recovery depends on the tab as well as on the address, so the buttons are worked out again
    // after each switch.
    ApplyRules();
}

// Confirming needs both entries to pass. Recovery ignores the password, but is off on the
// registration tab whatever the address.
void MailForm::ApplyRules() const {
    m_confirm->View().EnableIf(!RefuseAddress(Address()) && !RefusePassword(Password()));
    m_recover->View().EnableIf(m_isSignIn && CanRecoverPassword(Address()));
}

bool MailForm::Refuses(const KelController& window) const {
    const Refusal address = RefuseAddress(Address());
    // With both entries at fault, only the address is reported; the password's turn comes once the
    // address passes.
    const Refusal refusal = address ? address : RefusePassword(Password());
    if (!refusal) return false;
    ShowRefusal(window, refusal);
    (address ? m_address : m_password)->Focus();
    return true;
}

// The confirming and recovery buttons are left alone here, because ApplyRules decides on them.
void MailForm::EnableFields(bool enable) const {
    for (const auto& input : {m_address, m_password}) input->View().EnableIf(enable);
    m_toggle->View().EnableIf(enable);
}

// Checks nothing itself, so Refuses has to be asked first. The address is trimmed, but the
// password goes out as typed, spaces included.
void MailForm::Submit() const {
    const KelEvent request = m_isSignIn ? KelEvent::PlatformLogin : KelEvent::PlatformRegister;
    KelGUI::Event(request, PackEvent(PlatformLoginMessage{
                               .platform = TypeExternalPlatform::Mail, .email = Trim(Address()), .password = Password()}));
}

void MailForm::RecoverPassword() const {
    KelGUI::Event(KelEvent::RequestPassRecoveryFromEmail,
                  PackEvent(PassRecoveryRequest{.platform = TypeExternalPlatform::Mail, .email = Trim(Address())}));
}

std::string MailForm::Address() const {
    return m_address->Field().Content();
}

std::string MailForm::Password() const {
    return m_password->Field().Content();
}

void ShowRefusal(const KelController& window, const Refusal& refusal) {
    // Clearing writes a single space, not an empty text.
    window.SetWidget("Refusal", refusal ? Format(KelGUI::Localize(refusal.key), refusal.argument) : std::string(" "));
}

std::string RegionLine(const IProfile& profile) {
    return KelGUI::Localize("UI_YourRegion") + ' ' + profile.RegionTitle();
}

}  // namespace Orv
