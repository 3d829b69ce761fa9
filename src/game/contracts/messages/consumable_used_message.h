#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A consumable that a unit has just used, as the consumable tells the unit with `Message::ConsumableUsed`.
struct ConsumableUsedMessage {
    int consumableId = 0;
    Clamper amount;        ///< How many are left.
    float activeTime = 0;  ///< Seconds that it acts.
    float cooldown = 0;    ///< Seconds before it may be used again.
    EntityType entityType{};
    bool isBot = false;  ///< Used by a bot, and not by the player.
    int weaponId = 0;    ///< The weapon in hand when it was used; 0 for none.
};

}  // namespace Orv
