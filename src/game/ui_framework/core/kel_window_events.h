#pragma once

#include "engine/core/handle.h"
#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_params.h"
#include "game/ui_framework/core/kel_window.h"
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

/// The screen's new size, as `KelEvent::ResolutionChanged` carries it.
struct ResolutionChangedEvent {
    KelResolutionParams resolution;
};

/// Reads a UI event's positional values by the event's fields.
template <class Event>
Event UnpackKel(const KelParams& param) {
    return Unpack<Event>(Parameters(param.GetParam()));
}

/// The bag of a UI event, its fields in order.
template <class Event>
KelParams PackKel(const Event& event) {
    return KelParams(Pack(event).Values());
}

}  // namespace Orv
