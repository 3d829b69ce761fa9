#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/social/mail/ui_notification.h"

namespace Orv {

/// The player's answer to a notice in the mail box, as `Message::NotificationResult` carries it.
struct NotificationResultMessage {
    UINotification* notification = nullptr;
    int answer = 0;  ///< Which of the notice's buttons was pressed.
};

}  // namespace Orv
