#pragma once

#include <optional>
#include <string>

#include "game/contracts/economy/store_action.h"
#include "game/contracts/profile/money.h"
#include "game/contracts/social/appmetrica_event.h"
#include "game/foundation/events/event_info.h"

namespace Orv {

/// The kind of a `UniversalAnalyticEvent`'s list, which comes first in it; none for an empty list or another first value.
std::optional<AppmetricaEvent> AnalyticEventOf(const EventInfo_U& info);

/// A consumable used in battle, as a soldier or vehicle tells the analytics of it. A `UniversalAnalyticEvent` carries it as
/// [`ConsumableUse`, the unit's name, the consumable's id, its name].
struct ConsumableUseReport {
    std::string unitName;
    int consumableId = 0;
    std::string consumableName;

    EventInfo_U ToInfo() const;
    /// None for another event or a list of another shape.
    static std::optional<ConsumableUseReport> FromInfo(const EventInfo_U& info);
};

/// A boost asked of the server, ahead of its answer: [`BoostReq`, the kind of item, the price].
struct BoostRequestReport {
    StoreItemType itemType = StoreItemType::Module;
    CurrencyValue price;

    ValueList ToValues() const;
    static std::optional<BoostRequestReport> FromInfo(const EventInfo_U& info);
};

/// A unit offered for sale, ahead of the server's answer: [`SellVehReq`, what it sells for].
struct SaleRequestReport {
    Currency price;

    ValueList ToValues() const;
    static std::optional<SaleRequestReport> FromInfo(const EventInfo_U& info);
};

/// What a battle's automatic refill of consumables cost: [`ConsumableAutoBuy`, the cost].
struct AutoBuyReport {
    CurrencyValue cost;

    EventInfo_U ToInfo() const;
    static std::optional<AutoBuyReport> FromInfo(const EventInfo_U& info);
};

}  // namespace Orv
