#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_window.h"

namespace Orv {

/// A window that opened, as `KelEvent::WindowOpened` and `Message::WindowOpened` carry it.
struct WindowOpenedEvent {
    KelWindow window = KelWindow::None;
    KelController* controller = nullptr;  ///< The window's own.
};

/// A window that closed, as `KelEvent::WindowClosed` and `Message::WindowClosed` carry it.
struct WindowClosedEvent {
    KelWindow window = KelWindow::None;
    KelController* controller = nullptr;  ///< The window's own.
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
