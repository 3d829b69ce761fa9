#pragma once

#include "engine/core/object.h"
#include "game/contracts/game_data/clamper.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

class IUnitBehaviour;
class IUnitIndicator;

/// A unit's health changed by a hit or a heal: what the soldier or the vehicle tells its screens and its own parts, and the
/// bus carries as `Message::Hit`.
struct UnitHitMessage {
    Object* unit = nullptr;  ///< The soldier's controller, or the vehicle's, which names itself by its indicator.
    int damage = 0;          ///< Hit points lost; negative for a heal.
    int attackerId = -1;     ///< The player who hit.
    Vec3 position{0};        ///< Where the hit struck, in world space.
    Clamper health;          ///< The unit's hit points after the change.
    bool isHit = false;      ///< A hit, and not a heal or a fall.
    float changeTime = 0;    ///< Seconds over which the screens show the change.

    IUnitBehaviour* Unit() const;
    IUnitIndicator* Indicator() const;

    /// A bag without the attacker reads it as -1.
    static constexpr bool kAbsentKeepsInitializer = true;

    /// The bag, in the order that the bus's readers expect. Read it with `Unpack`.
    Parameters ToParameters() const;
};

}  // namespace Orv
