#pragma once

#include "game/contracts/social/i_mail_box.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingMailBox final : public SenderBase, public SubscriberBase, public IMailBox {
public:
    void CheckNotifications() override {}
};

}  // namespace Orv
