#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press on a consumable in one slot of a unit or weapon, as `Message::BuyConsumable` carries it: its ints in the order
/// unit, consumable, slot, count, and the consumable's kind.
struct BuyConsumableMessage {
    int unitId = 0;
    int consumableId = 0;
    int slotId = 0;
    int count = 0;  ///< Above 0 buys, -1 sells, and 0 lets the store choose by the consumable's status.
    EntityType kind = EntityType::None;

    Parameters ToParameters() const;
    static BuyConsumableMessage FromParameters(const Parameters& parameters) { return Unpack<BuyConsumableMessage>(parameters); }
};

}  // namespace Orv
