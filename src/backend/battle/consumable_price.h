#pragma once

#include <string>

#include "backend/server/call.h"

namespace Backend {

/// What one round or one item costs; the catalogue prices them by the pack.
struct ConsumablePrice {
    std::string currency;  ///< Empty for an id that the catalogue lacks.
    double each = 0;       ///< In `currency`, for one round or item.
};

ConsumablePrice PriceOfConsumable(const Call& call, int consumableId);

}  // namespace Backend
