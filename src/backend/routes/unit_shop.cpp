/*
 * Turns shop requests into changes of the caller's units, hangar slots and balance. A unit climbs
 * from Unlocked through Examined to Bought, and a sale puts it back to Examined, so it can be
 * bought again without new research. Conditions are checked with Require before money moves, and
 * the profile is changed after Pay. Module upgrades run on a clock kept in the unit: UpgradeModule
 * sets the awaited module and its ready time, and BoostModule prices whatever time is left.
 */
#include "backend/routes/unit_shop.h"

#include <algorithm>
#include <cmath>

#include "backend/rules/holdings.h"
#include "backend/rules/loadouts.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/stock.h"

namespace Backend {
namespace {

// The discount is a percentage from the unit's entry in "TankOffers"; the two keys let research
// and purchase share one offer with separate discounts.
Money UnitPrice(const Call& call, int unitId, std::string_view priceKey, std::string_view discountKey) {
    const float discount = RunningOffer(call, "TankOffers", unitId)[discountKey].AsFloat();
    return Money::From(CatalogueUnit(call, unitId)[priceKey]).LessPercent(discount);
}

/// A list of units names none twice, so it is no longer than the catalogue.
const Json& UnitList(const Call& call, std::string_view field) {
    return call.form.List(field, call.Content("catalogue/tanks").Size());
}

// Returned by value, so OrderUnits gets a list separate from the profile it is given. Without an
// "order" field the stored order is used.
Json WishedOrder(Call& call) {
    return call.form.Has("order") ? UnitList(call, "order") : call.Me().profile["UnitsOrder"];
}

const Json& ModuleTable(const Call& call) {
    return call.Content("catalogue/tankModulesInfo")[0];
}

int ModuleLevel(const Json& unit, const std::string& module) {
    return unit["moduleLevels"][module].AsInt();
}

// The table holds minutes: an entry of 15 gives 900 seconds.
double UpgradeSeconds(const Call& call, int level) {
    return ModuleTable(call)["inventionTime"][level].AsDouble() * 60;
}

}  // namespace

void ResearchUnit(Call& call) {
    CatchUp(call);
    const int unitId = call.form.Int("unitId");
    Require(UnitOwnership(call, unitId) == Ownership::Unlocked);
    Pay(call.Me(), UnitPrice(call, unitId, "researchPrice", "discountExp"));
    SetUnitOwnership(call, unitId, Ownership::Examined);
}

// Grants nothing by request: UnlockSuccessors decides what opens, and the request is then refused
// if a listed unit is still Locked.
void UnlockUnits(Call& call) {
    CatchUp(call);
    UnlockSuccessors(call);
    for (const Json& id : UnitList(call, "unitId").Items()) Require(UnitOwnership(call, id.AsInt()) != Ownership::Locked);
}

void BuyUnit(Call& call) {
    CatchUp(call);
    Player& me = call.Me();
    const int unitId = call.form.Int("unitId");
    Require(UnitOwnership(call, unitId) == Ownership::Examined);
    // Needs a free slot: with 3 slots, a player with 2 units may buy and one with 3 may not.
    Require(std::ssize(OwnedUnits(me)) < me.profile["TanksSlots"].AsInt());
    Pay(me, UnitPrice(call, unitId, "price", "discount"));
    SetUnitOwnership(call, unitId, Ownership::Bought);
    OrderUnits(me, WishedOrder(call));
    TidyPresets(call);
}

void SellUnit(Call& call) {
    CatchUp(call);
    Player& me = call.Me();
    const int unitId = call.form.Int("unitId");
    // Called only for its check; the result is not needed.
    OwnedUnit(call, unitId);
    // The last unit can't be sold, so the player keeps at least one.
    Require(OwnedUnits(me).size() > 1);
    Stock(call, unitId).SellAll();
    Earn(me, Money::From(CatalogueUnit(call, unitId)["sellPrice"]));
    SetUnitOwnership(call, unitId, Ownership::Examined);
    OrderUnits(me, WishedOrder(call));
    TidyPresets(call);
}

void SaveUnitsOrder(Call& call) {
    OrderUnits(call.Me(), UnitList(call, "order"));
}

void BuyHangarSlot(Call& call) {
    Player& me = call.Me();
    const Json& offer = Option(call, "TanksSlots");
    const int slots = me.profile["TanksSlots"].AsInt();
    // The price list begins at the first slot beyond the starting amount: with a "startAmount" of
    // 3 and 5 slots owned, entry 2 prices the sixth. Past the end there is no object, and the
    // request is refused.
    const Json& next = offer["slots"][slots - offer["startAmount"].AsInt()];
    Require(next.IsObject());
    Pay(me, Money::From(next["price"]));
    me.profile["TanksSlots"] = slots + 1;
}

void UpgradeModule(Call& call) {
    CatchUp(call);
    const int unitId = call.form.Int("unitId");
    const std::string& module = call.form.Text("module");
    Json& unit = OwnedUnit(call, unitId);
    const int level = ModuleLevel(unit, module);
    // One upgrade at a time per unit. The current level indexes the step to the next one, here and
    // in the price and time tables, so a missing entry means there is nothing further to buy.
    Require(unit["awaitedModule"] == "None" && CatalogueUnit(call, unitId)["upgrades"][module][level].IsObject());

    const Json& info = ModuleTable(call)["modules"][module];
    // The fraction is cut off: 333 at a ratio of 1.5 costs 499 Silver. Without a ratio the listed
    // price holds.
    Pay(call.Me(), {"Silver", static_cast<std::int64_t>(info["prices"][level].AsDouble() * info["priceRatio"].AsDouble(1))});
    unit["awaitedModule"] = module;
    unit["moduleReadyTime"] = call.Now() - kProtocolEpoch + std::llround(UpgradeSeconds(call, level));
}

void BoostModule(Call& call) {
    CatchUp(call);
    const std::string& module = call.form.Text("module");
    Json& unit = OwnedUnit(call, call.form.Int("unitId"));
    call.Report("Zerez");
    if (unit["awaitedModule"] == "None") return;  // It finished while the request was on its way.
    Require(unit["awaitedModule"] == module);

    const int level = ModuleLevel(unit, module);
    const double secondsLeft = unit["moduleReadyTime"].AsDouble() - static_cast<double>(call.Now() - kProtocolEpoch);
    // The full price shrinks in proportion to the time left: 20 Gold for a 3600-second upgrade
    // with 900 seconds to go comes to 5. The result is rounded up and is at least 1.
    const double price = ModuleTable(call)["speedupPrices"][level].AsDouble() * secondsLeft / UpgradeSeconds(call, level);
    Pay(call.Me(), {"Gold", std::max<std::int64_t>(1, std::llround(std::ceil(price)))});
    FinishUpgrade(unit);
}

}  // namespace Backend
