#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// A subscriber that is going away, as `Message::SubscriberDestroy` names it to the senders that it listens to.
struct SubscriberDestroyMessage {
    ISubscriber* subscriber = nullptr;
};

}  // namespace Orv
