/*
 * Sorts in place by moving a boundary, `rest`, through the list. Each step brings its matches up
 * to the boundary and moves it past them, so later steps see only what is left, in its earlier
 * order.
 */
#include "game/contracts/profile/consumable_order.h"

#include "game/contracts/profile/i_unit.h"

namespace Orv {

void ExtensionMethods::Sort(std::vector<IUIEntity*>& list, const IUnitHangar& unit) {
    auto rest = list.begin();
    const auto takeAll = [&](auto fits) { rest = std::stable_partition(rest, list.end(), fits); };
    const auto takeFirst = [&](auto fits) {
        if (const auto found = std::find_if(rest, list.end(), fits); found != list.end())
            rest = std::rotate(rest, found, found + 1);
    };

    takeFirst([&](IUIEntity* item) { return unit.GetConsumableStatus(item->ID()) == Status::Installed; });
    takeAll([&](IUIEntity* item) { return unit.GetConsumableStatus(item->ID()) == Status::Bought; });
    // `rest` is still at the start only if nothing was installed or bought.
    if (rest == list.begin()) takeFirst([](IUIEntity* item) { return item->Discount() <= 0 && !item->IsVip(); });
    takeAll([](IUIEntity* item) { return item->Discount() > 0; });
    takeAll([](IUIEntity* item) { return !item->IsVip(); });
}

}  // namespace Orv
