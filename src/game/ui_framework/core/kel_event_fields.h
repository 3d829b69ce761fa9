#pragma once

#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_params.h"

namespace Orv {

/// Reads the positional values of a UI event or of a window's set-up as a record of named fields, as `Unpack` reads a
/// message's bag: the k-th field of a type is what `Get<T>(k)` read. The named values and the tag stay where they are.
template <class Event>
Event UnpackEvent(const KelParams& param) {
    return param.IsEmpty() ? Event{} : Unpack<Event>(Parameters(param.GetParam()));
}

/// The positional values of a UI event, the record's fields in order.
template <class Event>
KelParams PackEvent(const Event& event) {
    return KelParams(Pack(event).Values());
}

/// A request to lay out a page or a window with its set-up, which travels in the request's `setup`.
template <class Setup>
Parameters LayoutOf(LayoutRequestEvent request, const Setup& setup) {
    request.setup = Pack(setup).Values();
    return Pack(request);
}

/// A request to lay out a window with its set-up.
template <class Setup>
Parameters LayoutOf(KelWindow window, const Setup& setup) {
    return LayoutOf(LayoutRequestEvent{.window = window}, setup);
}

/// The same request, as `KelEvent::LayoutRequest` carries it.
template <class Setup>
KelParams LayoutEventOf(const LayoutRequestEvent& request, const Setup& setup) {
    return KelParams(LayoutOf(request, setup).Values());
}

/// The set-up that a layout request carries, as what it opens is handed it; empty when it carries none.
KelParams SetupOf(const KelParams& request);

/// The set-up that a layout request carries, as the record that what opens reads.
template <class Setup>
Setup SetupOf(const Parameters& request) {
    return Unpack<Setup>(Parameters(Unpack<LayoutRequestEvent>(request).setup.value_or(ValueList{})));
}

template <class Setup>
Setup SetupOf(const KelParams& request) {
    return UnpackEvent<Setup>(SetupOf(request));
}

}  // namespace Orv
