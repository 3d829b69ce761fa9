#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// News of a unit's module upgrade, as `Message::ModuleUpgraded` carries it.
struct ModuleUpgradedMessage {
    int unitId = 0;
    IUIEntity* module = nullptr;  ///< The module, which the readers here do not ask for.
    bool isBoosted = false;       ///< The upgrade was paid to end at once.
    bool isStarting = false;      ///< The upgrade has just begun.
};

}  // namespace Orv
