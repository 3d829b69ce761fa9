#pragma once

#include <vector>

#include "game/contracts/profile/money.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

/// The hangar's slots as the catalogue hands them on: the bus carries them as a `ServerDataType::Slots` bag.
struct SlotsMessage {
    int startSlots = 0;                 ///< The slots that every player has.
    std::vector<CurrencyValue> prices;  ///< What each further slot costs, in the order that they are bought.

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    /// Reads a bag that another sender made in that order.
    static SlotsMessage FromParameters(const Parameters& parameters);
};

}  // namespace Orv
