#pragma once

#include "engine/core/handle.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_resolution_params.h"

namespace Orv {

class KelController;

/// A window that the manager has opened, as `KelEvent::WindowOpened` carries it and `Message::WindowOpened` relays it.
struct WindowOpenedEvent {
    KelWindow window = KelWindow::None;
    Handle<KelController> controller;  ///< The window's controller.
};

/// A window that the manager has closed or hidden, as `KelEvent::WindowClosed` carries it and `Message::WindowClosed` relays
/// it.
struct WindowClosedEvent {
    KelWindow window = KelWindow::None;
    Handle<KelController> controller;  ///< The window's controller; none when it was already gone.
};

/// A window that came on show, as `Message::WindowAppeared` carries it.
struct WindowAppearedMessage {
    KelWindow window = KelWindow::None;
};

/// A window that finished setting itself up, as `Message::WindowInited` and `KelEvent::WindowInited` carry it.
struct WindowInitedMessage {
    KelWindow window = KelWindow::None;
};

/// The screen's new size, as `KelEvent::ResolutionChanged` carries it.
struct ResolutionChangedEvent {
    KelResolutionParams resolution;
};

}  // namespace Orv
