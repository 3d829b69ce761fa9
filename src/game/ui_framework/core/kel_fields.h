#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_params.h"

namespace Orv {

/// Reads a UI event's positional values by the event's fields, as `Unpack` reads a message's bag.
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
