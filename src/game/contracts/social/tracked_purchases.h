#pragma once

#include <vector>

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/money.h"

namespace Orv {

/// A module bought or boosted, as a store tells the analytics of it in a `UniversalAnalyticEvent`.
struct ModulePurchase {
    ModuleType type = ModuleType::None;
    int level = 0;  ///< A count of levels: the module's before the purchase.
    CurrencyValue price;
    int unitId = 0;
};

/// What one trade bought and sold of a soldier's consumables, as a store tells the analytics of it. An id of 0 stands for
/// none.
struct ConsumablesTrade {
    int unitId = 0;
    std::vector<int> bought;
    std::vector<int> sold;
};

}  // namespace Orv
