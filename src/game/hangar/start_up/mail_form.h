#pragma once

#include "game/ui_layer/widgets/bk_input.h"

namespace Orv {

class IProfile;

/// The fields and rules of the form that signs in to an e-mail account or registers one.
class MailForm {
public:
    void Describe(Fields& fields);
    /// The title is the widget "Title" of `heading`. `changed` comes with every edit.
    void Start(KelController& heading, const std::function<void()>& changed);

    void ShowTab(bool isSignIn);
    void ShowTab() { ShowTab(m_isSignIn); }
    void SwitchTab() { ShowTab(!m_isSignIn); }
    /// Enables the two buttons by what has been typed.
    void ApplyRules() const;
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

/// The line that names the server which an account belongs to.
std::string RegionLine(const IProfile& profile);

}  // namespace Orv
