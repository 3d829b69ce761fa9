#pragma once

#include "game/contracts/hangar/start_up_setups.h"
#include "game/hangar/start_up/mail_form.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/screens/bk_dissolve_controller.h"

namespace Orv {

class ISocialSettings;

/// Asks a new player for a nickname, or lets them sign in. It is set up with the name that the server suggests.
class WndLogin final : public BKDissolveController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnSetup(const KelParams& param) override { m_guestName = UnpackEvent<LoginSetup>(param).guestName; }
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    void OfferSignIns();
    void SetMailMode(bool isOn);
    void ApplyRules();
    void Confirm();
    void ShowRefusal(const Refusal& refusal);
    void Postpone() const;

    ISocialSettings* m_social = nullptr;
    MailForm m_mail;
    Handle<BKInput> m_nickname;
    Handle<BKController> m_buttonConfirm;
    Handle<BKController> m_buttonLater;  ///< In mail mode it recovers the password.
    Handle<BKController> m_buttonBack;
    Handle<BKController> m_signIns;  ///< Holds a button for each way to sign in.
    std::string m_guestName;
    bool m_isMailMode = false;
};

/// The row of one platform in the list of social accounts.
class ItemSocial final : public BKController {
public:
    void Describe(Fields& fields) override;
    BKController& Button() const { return *m_button; }

private:
    Handle<BKController> m_button;
};

}  // namespace Orv
