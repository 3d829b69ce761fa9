#pragma once

#include "game/contracts/social/i_notification_dispatcher.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingNotificationDispatcher final : public SenderBase, public SubscriberBase, public INotificationDispatcher {};

}  // namespace Orv
