#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// How the store treats a product that has been bought.
ENUM(StoreProductType, Consumable, NonConsumable, Subscription);

/// A product as the store that takes money describes it.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    std::string title;
    std::string isoCurrencyCode;
    Decimal price;
    std::string priceString;
    bool isAvailable = false;
};

/// The outcome of one purchase for money.
struct StorePurchase {
    StoreProduct product;
    std::string receipt;
};

}  // namespace Orv
