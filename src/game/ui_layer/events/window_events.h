#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_window.h"

namespace Orv {

/// A window that opened, as `KelEvent::WindowOpened` carries it.
struct WindowOpenedEvent {
    KelWindow window = KelWindow::None;
};

/// A window that closed, as `KelEvent::WindowClosed` carries it.
struct WindowClosedEvent {
    KelWindow window = KelWindow::None;
};

/// A window that came on show, as `Message::WindowAppeared` carries it.
struct WindowAppearedMessage {
    KelWindow window = KelWindow::None;
};

/// A window that finished setting itself up, as `Message::WindowInited` and `KelEvent::WindowInited` carry it.
struct WindowInitedMessage {
    KelWindow window = KelWindow::None;
};

}  // namespace Orv
