#pragma once

#include "game/combat/throwables/throwable_type.h"
#include "game/foundation/events/event_record.h"

namespace Orv {

/// What a throwable did to a unit, as the thrower's client tells the victim's owner with `EventId::ThrowableHit`.
struct ThrowableHit {
    using Payload = EventInfo_IIIIV;
    int victimId = 0;
    int damage = 0;  ///< Hit points.
    int attackerId = 0;
    ThrowableType type = ThrowableType::None;
    Vec3 position{0};  ///< Where it last struck, in world space.
};

}  // namespace Orv
