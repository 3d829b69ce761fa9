#pragma once

#include "game/contracts/profile/universal_params.h"

namespace Orv {

/// One line of an action on the consumables of a unit or weapon, by name. The bus carries it as the `UniversalParams`
/// [consumable id, slot id, count].
struct ConsumableLine {
    int consumableId = 0;
    int slotId = 0;
    int count = 0;  ///< Above 0 buys, below 0 sells, 0 installs from stock.

    UniversalParams ToParams() const { return UniversalParams{consumableId, slotId, count}; }
    /// Reads a line that another sender made in that order.
    static ConsumableLine FromParams(const UniversalParams& line) {
        return {.consumableId = line.Get<int>(0), .slotId = line.Get<int>(1), .count = line.Get<int>(2)};
    }
    /// As the server reads it.
    Json ToJson() const { return Json::Object({{"consumableId", consumableId}, {"slotId", slotId}, {"count", count}}); }
};

}  // namespace Orv
