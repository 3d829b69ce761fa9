#pragma once

#include "game/contracts/game_data/kinds.h"

namespace Orv {

/// Names one consumable in one kind of slot of one unit.
struct IDataGetter {
    int unitID = 0;
    int consumableID = 0;
    EntityType slot = EntityType::None;
};

/// For a consumable that the device keeps.
struct LocalGetter : IDataGetter {};

/// For a consumable that the server keeps.
struct ServerGetter : IDataGetter {};

}  // namespace Orv
