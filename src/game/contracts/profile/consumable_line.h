#pragma once

#include "engine/core/json.h"
#include "game/contracts/profile/universal_params.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// One line of a consumables store action, named: the bus carries it as a `UniversalParams` of three ints in the order
/// consumable, slot, count.
struct ConsumableLine {
    int consumableId = 0;
    int slotId = 0;
    int count = 0;  ///< Above 0 buys, below 0 sells, and 0 installs from stock.

    UniversalParams ToParameters() const;
    static ConsumableLine FromParameters(const Parameters& line) { return Unpack<ConsumableLine>(line); }
    /// The line as the server's consumables requests spell it.
    Json ToJson() const;
};

}  // namespace Orv
