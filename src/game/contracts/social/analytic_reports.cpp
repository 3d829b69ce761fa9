/*
 * Turns analytics reports into untyped value lists and back. Each list starts with its event kind,
 * and the reading side checks that kind and the list's length before it takes any value by place.
 * A list that does not fit gives an empty optional, so a reader can try one on a list of any kind.
 * The order in which a report writes its values must match the places that its `FromInfo` reads.
 */
#include "game/contracts/social/analytic_reports.h"

namespace Orv {
namespace {

/// The places of each list: its kind comes first.
enum ReportPlace : std::size_t { kKind, kFirst, kSecond, kThird };

/// The event's values, where the list is of that kind and has a value at `last`.
const ValueList* ValuesOf(const EventInfo_U& info, AppmetricaEvent event, ReportPlace last) {
    const ValueList& values = info.objects;
    const auto* kind = values.empty() ? nullptr : values[kKind].Find<AppmetricaEvent>();
    // `last` is an index, so `kThird` needs at least four values, the kind included; extra ones
    // are accepted. The pointer refers into `info` and is valid only as long as that list.
    return kind && *kind == event && values.size() > last ? &values : nullptr;
}

}  // namespace

std::optional<AppmetricaEvent> AnalyticEventOf(const EventInfo_U& info) {
    const auto* kind = info.objects.empty() ? nullptr : info.objects[kKind].Find<AppmetricaEvent>();
    return kind ? std::optional(*kind) : std::nullopt;
}

EventInfo_U ConsumableUseReport::ToInfo() const {
    return EventInfo_U{AppmetricaEvent::ConsumableUse, unitName, consumableId, consumableName};
}

std::optional<ConsumableUseReport> ConsumableUseReport::FromInfo(const EventInfo_U& info) {
    const ValueList* values = ValuesOf(info, AppmetricaEvent::ConsumableUse, kThird);
    if (!values) return std::nullopt;
    return ConsumableUseReport{.unitName = (*values)[kFirst].Get<std::string>(),
                               .consumableId = (*values)[kSecond].Get<int>(),
                               .consumableName = (*values)[kThird].Get<std::string>()};
}

ValueList BoostRequestReport::ToValues() const {
    return {AppmetricaEvent::BoostReq, itemType, Box(price)};
}

std::optional<BoostRequestReport> BoostRequestReport::FromInfo(const EventInfo_U& info) {
    const ValueList* values = ValuesOf(info, AppmetricaEvent::BoostReq, kSecond);
    // The item type is looked up with `Find`, so a list with another type in that place reads as
    // none.
    const auto* type = values ? (*values)[kFirst].Find<StoreItemType>() : nullptr;
    if (!type) return std::nullopt;
    return BoostRequestReport{.itemType = *type, .price = (*values)[kSecond].Get<CurrencyValue>()};
}

ValueList SaleRequestReport::ToValues() const {
    return {AppmetricaEvent::SellVehReq, Box(price)};
}

std::optional<SaleRequestReport> SaleRequestReport::FromInfo(const EventInfo_U& info) {
    const ValueList* values = ValuesOf(info, AppmetricaEvent::SellVehReq, kFirst);
    if (!values) return std::nullopt;
    // Read as `Currency`, the type that `ToValues` boxes here, while the boost and refill reports
    // carry a `CurrencyValue`.
    return SaleRequestReport{.price = (*values)[kFirst].Get<Currency>()};
}

EventInfo_U AutoBuyReport::ToInfo() const {
    return EventInfo_U{AppmetricaEvent::ConsumableAutoBuy, Box(cost)};
}

std::optional<AutoBuyReport> AutoBuyReport::FromInfo(const EventInfo_U& info) {
    const ValueList* values = ValuesOf(info, AppmetricaEvent::ConsumableAutoBuy, kFirst);
    if (!values) return std::nullopt;
    return AutoBuyReport{.cost = (*values)[kFirst].Get<CurrencyValue>()};
}

}  // namespace Orv
