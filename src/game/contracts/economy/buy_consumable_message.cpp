#include "game/contracts/economy/buy_consumable_message.h"

namespace Orv {

Parameters BuyConsumableMessage::ToParameters() const {
    return {unitId, consumableId, slotId, count, kind};
}

BuyConsumableMessage BuyConsumableMessage::FromParameters(const Parameters& parameters) {
    return {.unitId = parameters.Get<int>(0),
            .consumableId = parameters.Get<int>(1),
            .slotId = parameters.Get<int>(2),
            .count = parameters.Get<int>(3),
            .kind = parameters.Get<EntityType>()};
}

}  // namespace Orv
