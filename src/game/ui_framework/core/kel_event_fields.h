#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_params.h"
#include "game/ui_framework/core/kel_window.h"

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

/// A request to lay out a window with its set-up: the window, then the set-up's fields in order.
template <class Setup>
Parameters LayoutOf(KelWindow window, const Setup& setup) {
    const Parameters packed = Pack(setup);
    ValueList values{Value(window)};
    values.insert(values.end(), packed.Values().begin(), packed.Values().end());
    return Parameters(std::move(values));
}

}  // namespace Orv
