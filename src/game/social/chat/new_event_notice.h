#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_window.h"

namespace Orv {

/// News for the hangar of things not yet seen, as the chat tells it with `Message::NotificationNewEventInHangar`: how many,
/// and the window that shows them.
struct NewEventNotice {
    int count = 0;
    KelWindow window = KelWindow::None;
};

}  // namespace Orv
