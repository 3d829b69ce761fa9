#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A device laid in battle, as its owner's client tells the others of it with `EventId::ConsumalbeEmplace`; a list of
/// another shape is read as none (`ShapedFromPayload`).
struct PlaceableEmplaced {
    using Payload = EventInfo_U;
    int battleId = 0;
    int consumableId = 0;
    int sourcePlayerId = 0;  ///< The owner's actor number.
    Vec3 position{0};        ///< World space, metres.
    int level = 0;
    bool isPremium = false;
    double emplaceTime = 0;  ///< Seconds of service time.
};

}  // namespace Orv
