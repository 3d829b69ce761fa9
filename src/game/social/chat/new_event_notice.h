#pragma once

#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// News for the hangar of things not yet seen, as the chat tells it with `Message::NotificationNewEventInHangar`: how many,
/// and the window that shows them.
struct NewEventNotice {
    int count = 0;
    KelWindow window = KelWindow::None;
};

}  // namespace Orv
