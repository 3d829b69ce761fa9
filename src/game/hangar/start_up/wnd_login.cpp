/*
 * Runs one window in two modes, nickname and e-mail, with m_isMailMode deciding what the shared
 * buttons and Enter do. SetMailMode switches between them and refreshes titles, fields and
 * buttons, and MailForm handles the e-mail entries. Edits go to ApplyRules, which clears the last
 * refusal and updates the buttons; Confirm checks the entries again before anything is sent.
 * Nicknames leave as data requests, sign-ins as events. OnSetup has to come before Init, which
 * puts the suggested name into the field.
 */
#include "game/hangar/start_up/wnd_login.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/core/text.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/hangar/type_external_platform.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/profile/profile_request.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/windows/wnd_message_box.h"

namespace Orv {
namespace {

/// The sign-in window's buttons, by their index in its layout.
namespace LoginButton {
// The first five run from 0 to 4, and OfferSignIns uses such values as child positions too, so
// their order has to match the layout.
enum Index { kApple, kFacebook, kVkontakte, kMail, kOdnoklassniki, kBack = 66, kSwitchTab = 98, kLater = 99, kConfirm = 100 };
}  // namespace LoginButton

constexpr int kSignInTab = 1;
// On a phone the form makes room for the keyboard.
constexpr float kMobileNameY = 10;
constexpr float kMobileMailY = 210;

// Carries the platform alone, whereas the e-mail form sends its PlatformLogin with an address and
// a password.
void SignInWith(IPageManager& pages, TypeExternalPlatform platform) {
    pages.Event(KelEvent::PlatformLogin, {platform});
}

}  // namespace

void WndLogin::Describe(Fields& fields) {
    BKDissolveController::Describe(fields);
    fields.Required("mail", m_mail);
    fields.Required("input", m_nickname);
    fields.Required("buttonConfirm", m_buttonConfirm);
    fields.Required("buttonLater", m_buttonLater);
    fields.Required("buttonBack", m_buttonBack);
    fields.Required("signIns", m_signIns);
}

void WndLogin::Inject(Container& services) {
    BKDissolveController::Inject(services);
    services.Fill(m_social);
}

void WndLogin::Init() {
    SetWidget("Text", RegionLine(*m_profile));
    InputField& field = m_nickname->Field();
    // The name goes in before the subscriptions are made, so filling the field does not call
    // ApplyRules. SetMailMode at the end of Init does that once everything is wired.
    field.SetContent(m_guestName);
    field.valueChanged.Subscribe(*this, [this](const std::string&) { ApplyRules(); });
    field.submitted.Subscribe(*this, [this](const std::string&) { Confirm(); });
    m_mail.Start(*this, [this] { ApplyRules(); }, [this] { Confirm(); });
    OfferSignIns();
    SetMailMode(false);
}

void WndLogin::OfferSignIns() {
    const auto offer = [this](LoginButton::Index button, SocialPlatform platform, bool isWanted) {
        // A button shows only if it is wanted, the game is not on Steam, and a service exists for
        // the platform.
        m_signIns->GetChild(button)->Owner().SetActive(isWanted && !ui->IsSteam() && m_social->GetSocialService(platform));
    };
    offer(LoginButton::kApple, SocialPlatform::Apple, true);
    offer(LoginButton::kFacebook, SocialPlatform::Facebook, true);
    // Vkontakte is offered only when the game's language is Russian.
    offer(LoginButton::kVkontakte, SocialPlatform::Vkontakte, m_localization->CurrentLanguage() == SystemLanguage::Russian);
}

void WndLogin::SetMailMode(bool isOn) {
    KelDebug::Log(KelDebug::Source::Temp, "mail {0}", isOn);
    // Set before the calls below, because ApplyRules reads it to choose the form it checks.
    m_isMailMode = isOn;
    // What was said of the other form's entries is no word on this one's.
    ShowRefusal({});
    SetWidget("Title", isOn ? "UI_Enter_Your_Mail" : "UI_Enter_Your_Name");
    EnableWidget("AllBackground", isOn);
    if (m_input->IsMobile()) GetWidget("Background")->SetPosY(isOn ? kMobileMailY : kMobileNameY);
    m_buttonLater->SetWidget("Text", isOn ? "UI_PasswordRecovery" : "UI_Later");
    m_nickname->View().EnableIf(!isOn);
    m_signIns->View().EnableIf(!isOn);
    m_mail.EnableFields(isOn);
    // ShowTab rewrites the form's titles for the tab last used and then applies the form's own
    // rules; the nickname has no tabs, so its rules are applied directly.
    isOn ? m_mail.ShowTab() : ApplyRules();
    // Starts the change of the back button's picture, which OnViewAnimationCompleted finishes.
    m_buttonBack->View().PlayAnimation(KelAnimationEvent::Cease);
}

void WndLogin::ApplyRules() {
    ShowRefusal({});
    if (m_isMailMode) return m_mail.ApplyRules();
    m_buttonConfirm->View().EnableIf(CanConfirmNickname(m_nickname->Field().Content(), m_guestName));
    // "Later" carries no condition at the nickname, since it sends the suggested name and not what
    // was typed.
    m_buttonLater->View().Enable();
}

void WndLogin::ShowRefusal(const Refusal& refusal) {
    // The qualifier is needed: inside the class the plain name would find this method and not the
    // free function.
    Orv::ShowRefusal(*this, refusal);
}

void WndLogin::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    if (&controller == this && e == KelAnimationEvent::Open && !m_isMailMode) {
        // The suggested name is there to keep or to type over.
        m_nickname->Focus();
        return m_nickname->Field().SelectAll();
    }
    if (m_buttonBack != &controller || e != KelAnimationEvent::Cease) return;
    // The pictures are swapped between the two animations, after Cease has ended and before
    // Actuate begins.
    controller.EnableWidget("Image1", m_isMailMode);
    controller.EnableWidget("Image2", !m_isMailMode);
    controller.View().PlayAnimation(KelAnimationEvent::Actuate);
}

void WndLogin::OnChildClick(const KelViewEventArgs& e) {
    // Index 1 is signing in, and other tab indexes show registration.
    if (e.Item() == KelItem::Tab) return m_mail.ShowTab(e.Index() == kSignInTab);
    if (e.Item() != KelItem::Button) return;
    switch (e.Index()) {
    case LoginButton::kApple: return SignInWith(*m_pages, TypeExternalPlatform::IOS);
    case LoginButton::kFacebook: return SignInWith(*m_pages, TypeExternalPlatform::Facebook);
    case LoginButton::kVkontakte: return SignInWith(*m_pages, TypeExternalPlatform::Vkontakte);
    case LoginButton::kOdnoklassniki: return SignInWith(*m_pages, TypeExternalPlatform::Odnoklassniki);
    case LoginButton::kMail: return SetMailMode(true);
    case LoginButton::kBack:
        // Back means quitting at the nickname, but in mail mode it only returns to the nickname.
        if (!m_isMailMode) return WndMessageBox::MB_ConfirmQuit();
        SetMailMode(false);
        // Back at the name, the caret is where it was when the form opened.
        return m_nickname->Focus();
    case LoginButton::kSwitchTab:
        if (m_isMailMode) m_mail.SwitchTab();
        return;
    case LoginButton::kLater: return Postpone();
    case LoginButton::kConfirm: return Confirm();
    default: return;
    }
}

// Enter in a field leads here as well as the button, so the entries are checked here and not left
// to the button's state.
void WndLogin::Confirm() {
    const std::string name = m_nickname->Field().Content();
    if (m_isMailMode) {
        if (!m_mail.Refuses(*this)) m_mail.Submit();
        return;
    }
    // A name that breaks a rule is explained to the player; one that merely cannot be confirmed,
    // further down, just gets the caret back.
    if (const Refusal refusal = RefuseNickname(name)) {
        ShowRefusal(refusal);
        return m_nickname->Focus();
    }
    // The suggested name is kept with "Later"; the field stays open to type over it.
    if (!CanConfirmNickname(name, m_guestName)) return m_nickname->Focus();
    // The name is trimmed only for sending; the field keeps what was typed.
    m_tools->DataRequest(Pack(ProfileRequest{.key = DataKey::ChangeNickName, .nick = Trim(name)}));
}

void WndLogin::Postpone() const {
    if (m_isMailMode) return m_mail.RecoverPassword();
    // Sends the suggested name whatever the field holds: with "Guest17" suggested and "Bob" typed,
    // "Guest17" goes out.
    m_tools->DataRequest(Pack(ProfileRequest{.key = DataKey::SkipNickName, .nick = m_guestName}));
}

void ItemSocial::Describe(Fields& fields) {
    BKController::Describe(fields);
    // Required, because Button() dereferences this handle without a check.
    fields.Required("button", m_button);
}

}  // namespace Orv
