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

/// A request to lay out a page or a window with its set-up: the request's values, then the set-up's fields in order.
template <class Setup>
Parameters LayoutOf(const LayoutRequestEvent& request, const Setup& setup) {
    ValueList values = Pack(request).Values();
    const Parameters packed = Pack(setup);
    values.insert(values.end(), packed.Values().begin(), packed.Values().end());
    return Parameters(std::move(values));
}

/// A request to lay out a window with its set-up: the window, then the set-up's fields in order.
template <class Setup>
Parameters LayoutOf(KelWindow window, const Setup& setup) {
    return LayoutOf(LayoutRequestEvent{.window = window}, setup);
}

/// The same request, as `KelEvent::LayoutRequest` carries it.
template <class Setup>
KelParams LayoutEventOf(const LayoutRequestEvent& request, const Setup& setup) {
    return KelParams(LayoutOf(request, setup).Values());
}

}  // namespace Orv
