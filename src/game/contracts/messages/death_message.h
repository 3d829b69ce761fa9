#pragma once

#include <optional>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A unit's death, as its hit points system or the vehicle itself tells it with `Message::Death`.
struct DeathMessage {
    std::optional<int> attackerId;  ///< The player who killed the unit; none when nobody did.
};

}  // namespace Orv
