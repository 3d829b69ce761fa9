#pragma once

#include "game/ui_layer/tools/account_rules.h"
#include "game/ui_layer/widgets/bk_input.h"

namespace Orv {

class IProfile;

/// The fields and rules of the form that signs in to an e-mail account or registers one.
class MailForm {
public:
    void Describe(Fields& fields);
    /// The title is the widget "Title" of `heading`. `changed` comes with every edit, `submitted` with Enter in a field.
    void Start(KelController& heading, const std::function<void()>& changed, const std::function<void()>& submitted);

    void ShowTab(bool isSignIn);
    void ShowTab() { ShowTab(m_isSignIn); }
    void SwitchTab() { ShowTab(!m_isSignIn); }
    /// Lights the confirming button once the entries can be sent, and the recovery of a password once there is an address to
    /// send it to.
    void ApplyRules() const;
    /// Whether something keeps the entries from being sent, the address first; if so the window says why and the field at fault
    /// has the caret.
    bool Refuses(const KelController& window) const;
    void EnableFields(bool enable) const;

    void Submit() const;
    void RecoverPassword() const;

private:
    std::string Address() const;
    std::string Password() const;

    Handle<KelController> m_heading;
    Handle<BKInput> m_address;
    Handle<BKInput> m_password;
    Handle<BKController> m_confirm;
    Handle<BKController> m_recover;
    Handle<BKController> m_toggle;
    bool m_isSignIn = false;
};

/// Writes why the form's entries cannot be sent into the window's widget "Refusal", or clears it.
void ShowRefusal(const KelController& window, const Refusal& refusal);

/// The line that names the server which an account belongs to.
std::string RegionLine(const IProfile& profile);

}  // namespace Orv
