#include "game/contracts/profile/consumable_cooldown_message.h"

namespace Orv {

Parameters ConsumableCooldownMessage::ToParameters() const {
    return {consumableId, ownerId, isCoolingDown};
}

ConsumableCooldownMessage ConsumableCooldownMessage::FromParameters(const Parameters& parameters) {
    return {.consumableId = parameters.Get<int>(0), .ownerId = parameters.Get<int>(1), .isCoolingDown = parameters.Get<bool>()};
}

}  // namespace Orv
