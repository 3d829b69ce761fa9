#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/social/markers/notification.h"

namespace Orv {

/// A marker that must be drawn anew, as `Message::NotificationUpdate` and `KelEvent::NotificationUpdate` carry it.
struct NotificationUpdateMessage {
    Notification* marker = nullptr;
};

}  // namespace Orv
