#pragma once

#include <optional>

#include "engine/core/json.h"
#include "game/contracts/profile/money.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

class UnitsDB;

/// What the start-up hands on from the server's options once it has read them: the bus carries it as a
/// `ServerDataType::SummaryData` bag [the slots' section, the units, the daily bonus's section, the reward, the chains].
struct SummaryDataMessage {
    Json tanksSlots;  ///< The "TanksSlots" section.
    UnitsDB* units = nullptr;
    Json dailyBonus;                        ///< The "DailyBonus" section.
    CurrencyValue socialReward;             ///< For connecting a social network.
    std::optional<Json> dailyChainActions;  ///< The "DailyChainActions" section, when the server sent one.

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    /// Reads a bag that another sender made in that order.
    static SummaryDataMessage FromParameters(const Parameters& parameters);
};

}  // namespace Orv
