/*
 * Trades weapons and consumables for the player and sets how a carrier's slots are filled. Prices
 * and conditions come from the catalogue, and `Stock` makes the changes for one carrier, which may
 * be a unit or a weapon.
 */
#include "backend/routes/armoury.h"

#include "backend/rules/holdings.h"
#include "backend/rules/loadouts.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/stock.h"

namespace Backend {
namespace {

constexpr int kMostPacks = 100'000;

// Returns the items by value, since the parsed document ends with this function. An empty array
// passes and changes nothing.
Json::ItemList Lines(const Call& call) {
    const Json lines = call.form.Document("json");
    Require(lines.IsArray());
    return lines.Items();
}

}  // namespace

void BuyWeapon(Call& call) {
    Player& me = call.Me();
    const int weaponId = call.form.Int("coUnitId");
    const Json& weapon = CatalogueWeapon(call, weaponId);
    Require(!OwnsWeapon(me, weaponId));
    // The shop lists no hidden weapon, locks one above the player's level and offers premium instead of a VIP one.
    Require(!weapon["hidden"].AsBool() && LevelOf(me) >= weapon["level"].AsInt() &&
            (!weapon["vip"].AsBool() || IsVip(me, call.Now())));
    Pay(me, Money::From(weapon["price"]));
    GiveWeapon(call, weaponId);
}

void SellWeapon(Call& call) {
    const int weaponId = call.form.Int("coUnitId");
    Json& weapon = OwnedWeapon(call, weaponId);
    Require(OwnedWeapons(call.Me(), weapon["class"].AsInt()).size() > 1);
    // The stock is sold while the weapon still counts as owned; presets are tidied last, when its
    // status has changed.
    Stock(call, weaponId).SellAll();
    Earn(call.Me(), Money::From(CatalogueWeapon(call, weaponId)["sellPrice"]));
    weapon["status"] = static_cast<int>(Ownership::Examined);
    TidyPresets(call);
}

void TradeConsumables(Call& call) {
    CatchUp(call);
    Stock stock(call, call.form.Int("unitId"));
    for (const Json& line : Lines(call)) {
        const int packs = line["count"].AsInt();
        // The lower bound also keeps `-packs` below within the range of an int.
        Require(packs != 0 && packs >= -kMostPacks && packs <= kMostPacks);
        if (packs > 0) {
            stock.Buy(line["consumableId"].AsInt(), line["slotId"].AsInt(), packs);
        } else {
            stock.Sell(line["consumableId"].AsInt(), -packs);
        }
    }
    TidyPresets(call);
}

void InstallConsumables(Call& call) {
    CatchUp(call);
    Stock stock(call, call.form.Int("unitId"));
    for (const Json& line : Lines(call)) stock.Install(line["consumableId"].AsInt(), line["slotId"].AsInt());
}

void ChooseAutoRefill(Call& call) {
    CatchUp(call);
    const int carrierId = call.form.Int("unitId");
    Stock stock(call, carrierId);
    for (const Json& line : Lines(call)) {
        const bool isOn = line["autoRefill"].AsBool();
        Require(ListHolds(SlotsOfType(call, line["slotType"].AsInt()), line["slotId"]));
        stock.SetAutoRefill(line["slotId"].AsInt(), isOn);
        // With a parent unit named, only the carrier's stock is set and no owned unit's record is
        // touched.
        if (call.form.Has("parentUnitId")) continue;
        OwnedUnit(call, carrierId)["autoRefill"] = Json::Object({{std::to_string(line["slotType"].AsInt()), isOn}});
    }
}

}  // namespace Backend
