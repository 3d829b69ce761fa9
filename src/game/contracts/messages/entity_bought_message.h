#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/contracts/game_data/i_entity.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What was bought, as `Message::EntityBought` and `KelEvent::EntityBought` carry it.
struct EntityBoughtMessage {
    std::vector<std::shared_ptr<IUIEntity>> entities;
    /// Sent by the unit whose consumables a store's answer changed; the store's word of a weapon bought leaves it out.
    std::optional<bool> isUnitConsumables;
};

}  // namespace Orv
