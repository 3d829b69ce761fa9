#pragma once

#include <memory>

#include "game/foundation/bus/message_fields.h"
#include "game/social/mail/ui_notification.h"

namespace Orv {

/// What a notice of the server is set up with, after the window in the mail box's layout request; without one it keeps
/// the one it has.
struct NotificationSetup {
    std::shared_ptr<UINotification> notification;
};

}  // namespace Orv
