#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/contracts/game_data/clamper.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A unit's hit points changed, as its hit points system tells the unit with `Message::HPChanged`, or its armour, with
/// `Message::ArmorChanged`.
struct HPChangedMessage {
    Object* system = nullptr;      ///< The hit points system that changed.
    int delta = 0;                 ///< Hit points lost; negative for a heal.
    int attackerId = -1;           ///< The player who caused the change.
    Clamper health;                ///< The hit points after the change.
    bool isHit = false;            ///< A hit, and not a heal or a fall.
    float changeTime = 0;          ///< Seconds over which the screens show the change.
    std::optional<Vec3> position;  ///< Where the hit struck, in world space; the system sends none.
};

}  // namespace Orv
