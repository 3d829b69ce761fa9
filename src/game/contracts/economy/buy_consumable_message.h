#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

/// A store action on one slot of a unit or weapon, by name. The bus carries it as `Message::BuyConsumable` [unit id,
/// consumable id, slot id, count] with the kind of consumable anywhere among them.
struct BuyConsumableMessage {
    int unitId = 0;
    int consumableId = 0;
    int slotId = 0;
    int count = 0;  ///< Above 0 buys, below 0 sells; 0 buys one or sells what is bought, as the slot stands.
    EntityType kind = EntityType::Consumable;

    Parameters ToParameters() const { return {unitId, consumableId, slotId, count, kind}; }
    /// Reads a bag that another sender made in that order.
    static BuyConsumableMessage FromParameters(const Parameters& parameters) {
        return {.unitId = parameters.Get<int>(0),
                .consumableId = parameters.Get<int>(1),
                .slotId = parameters.Get<int>(2),
                .count = parameters.Get<int>(3),
                .kind = parameters.Get<EntityType>()};
    }
};

}  // namespace Orv
