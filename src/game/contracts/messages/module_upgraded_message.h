#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// News of a unit's module upgrade, as `Message::ModuleUpgraded` carries it beside the module itself, which its readers here
/// do not ask for.
struct ModuleUpgradedMessage {
    int unitId = 0;
    bool isBoosted = false;   ///< The upgrade was paid to end at once.
    bool isStarting = false;  ///< The upgrade has just begun.
};

}  // namespace Orv
