#pragma once

#include "game/hangar/start_up/mail_form.h"

namespace Orv {

/// The e-mail form as a window of its own, opened from the social accounts.
class WndMail final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void Confirm();

    MailForm m_mail;
};

}  // namespace Orv
