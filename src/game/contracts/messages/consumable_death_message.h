#pragma once

#include <memory>
#include <vector>

#include "game/contracts/game_data/i_entity.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A consumable that is used up and comes off its unit, as `Message::ConsumableDeath` carries it.
struct ConsumableDeathMessage {
    int consumableId = 0;
    std::vector<std::shared_ptr<IUIEntity>> entities;  ///< Its entity, travelling with it so that a receiver can keep it.
};

}  // namespace Orv
