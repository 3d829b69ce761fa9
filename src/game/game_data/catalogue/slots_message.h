#pragma once

#include <vector>

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/money.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The hangar's slots as the catalogue hands them on: the bus carries them as a `ServerDataType::Slots` bag.
struct SlotsMessage {
    ServerDataType type = ServerDataType::Slots;
    int startSlots = 0;                 ///< The slots that every player has.
    std::vector<CurrencyValue> prices;  ///< What each further slot costs, in the order that they are bought.

    /// The bag, in the order that the bus's readers expect; `Unpack<SlotsMessage>` reads it.
    Parameters ToParameters() const { return Pack(*this); }
};

}  // namespace Orv
