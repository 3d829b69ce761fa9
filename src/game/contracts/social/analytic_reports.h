#pragma once

#include <optional>
#include <string>

#include "game/contracts/economy/store_action.h"
#include "game/contracts/profile/money.h"
#include "game/contracts/social/appmetrica_event.h"
#include "game/contracts/social/tracked_purchases.h"
#include "game/foundation/events/event_record.h"

namespace Orv {

// What a `UniversalAnalyticEvent` carries: a list whose first value is its kind, and after it the kind's own values, each
// list named by one record. A list of another shape reads as none (`ShapedFromPayload`).

/// The kind of a list, whatever follows it.
struct AnalyticKind {
    using Payload = EventInfo_U;
    AppmetricaEvent kind{};
};

/// A consumable used in battle, as a soldier or vehicle tells the analytics of it.
struct ConsumableUseReport {
    using Payload = EventInfo_U;
    AppmetricaEvent kind = AppmetricaEvent::ConsumableUse;
    std::string unitName;
    int consumableId = 0;
    std::string consumableName;
};

/// A boost asked of the server, ahead of its answer.
struct BoostRequestReport {
    using Payload = EventInfo_U;
    AppmetricaEvent kind = AppmetricaEvent::BoostReq;
    StoreItemType itemType = StoreItemType::Module;
    CurrencyValue price;
};

/// A unit offered for sale, ahead of the server's answer, with what it sells for.
struct SaleRequestReport {
    using Payload = EventInfo_U;
    AppmetricaEvent kind = AppmetricaEvent::SellVehReq;
    Currency price;
};

/// What a battle's automatic refill of consumables cost.
struct AutoBuyReport {
    using Payload = EventInfo_U;
    AppmetricaEvent kind = AppmetricaEvent::ConsumableAutoBuy;
    CurrencyValue cost;
};

/// A module bought (`Buy`) or boosted (`Boost`).
struct ModulePurchaseReport {
    using Payload = EventInfo_U;
    AppmetricaEvent kind = AppmetricaEvent::Buy;
    StoreItemType itemType = StoreItemType::Module;
    ModulePurchase purchase;
};

/// A trade of a soldier's consumables.
struct ConsumablesTradeReport {
    using Payload = EventInfo_U;
    AppmetricaEvent kind = AppmetricaEvent::Buy;
    StoreItemType itemType = StoreItemType::Consumable;
    ConsumablesTrade trade;
};

/// A weapon bought (`Buy`) or offered for sale (`Sell`).
struct CoUnitTradeReport {
    using Payload = EventInfo_U;
    AppmetricaEvent kind = AppmetricaEvent::Buy;
    StoreItemType itemType = StoreItemType::CoUnit;
    int coUnitId = 0;
};

}  // namespace Orv
