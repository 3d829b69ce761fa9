/*
 * Sells goods that take time and tracks them in the profile's "IndividualProductions", one
 * purchase for each production id. RequestedProduction opens every handler that a form drives: it
 * catches up with passed time, then finds the production in the options and refuses types that the
 * handler does not serve. StartProduction records when the goods are ready, and TakeProduction
 * delivers them and drops the purchase. Mines are opened by OpenMineOf from a bank product, and
 * CollectMine then pays from that purchase.
 */
#include "backend/routes/production.h"

#include <algorithm>

#include "backend/rules/holdings.h"
#include "backend/rules/loadouts.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/stock.h"

namespace Backend {
namespace {

const Json& Productions(const Call& call) {
    return Option(call, "IndividualProduction")["productions"];
}

Json& Purchases(Call& call) {
    return call.Me().profile["IndividualProductions"];
}

const Json& RequestedProduction(Call& call, std::initializer_list<std::string_view> types) {
    CatchUp(call);
    const Json* production = FindBy(Productions(call), "id", call.form.Int("id"));
    // A production of another type is answered like an unknown id, so a mine's id cannot be used
    // to start ammunition, for instance.
    Require(production && std::ranges::count(types, (*production)["type"].AsString()), Error::ProductionNotFound);
    return *production;
}

Json& AddPurchase(Call& call, const Json& production) {
    Require(!FindBy(Purchases(call), "id", production["id"]), Error::ProductionAlreadyPurchased);
    return Purchases(call).Push(Json::Object({{"id", production["id"]}, {"type", production["type"]}}));
}

Json& Purchase(Call& call, const Json& production) {
    Json* purchase = FindBy(Purchases(call), "id", production["id"]);
    Require(purchase != nullptr, Error::ProductionNotPurchased);
    return *purchase;
}

/// Adds a share of the capacity; tells whether there was room for any.
bool TopUp(Call& call, int carrierId, int consumableId, int percent) {
    Stock stock(call, carrierId);
    if (!stock.Fits(consumableId) || stock.Count(consumableId) >= stock.Capacity(consumableId)) return false;
    // The division rounds down, so at least one piece is given: 25 percent of a capacity of 200 is
    // 50, but of 3 it would be 0 and becomes 1.
    stock.Give(consumableId, std::max(1, stock.Capacity(consumableId) * percent / 100));
    return true;
}

/// The first ammunition of the catalogue that is sold for that currency.
int AmmunitionFor(const Call& call, const Json& currency) {
    for (const Json& item : call.Content("catalogue/consumables").Items()) {
        const bool isAmmunition = item["slotType"] == static_cast<int>(SlotType::Ammunition);
        if (isAmmunition && item["prices"][0]["price"]["currency"] == currency) return item["id"].AsInt();
    }
    throw Refusal{Error::ConsumableNotFound};
}

bool DeliverProduction(Call& call, const Json& production, int unitId) {
    const int percent = production["amount"].AsInt();
    if (production["type"] == "buyingConsumable") return TopUp(call, unitId, production["consumableId"].AsInt(), percent);
    return TopUpAmmunition(call, unitId, production["currency"], percent);
}

}  // namespace

bool TopUpAmmunition(Call& call, int unitId, const Json& currency, int percent) {
    const int ammunitionId = AmmunitionFor(call, currency);
    bool wasNeeded = false;
    // The operator |= does not short-circuit, so every carried weapon is topped up even after one
    // has had room. Without weapons the result stays false.
    for (const int weaponId : CarriedWeapons(call.Me(), unitId)) wasNeeded |= TopUp(call, weaponId, ammunitionId, percent);
    return wasNeeded;
}

void StartProduction(Call& call) {
    const Json& production = RequestedProduction(call, {"buyingAmmunition", "buyingConsumable"});
    AddPurchase(call, production)["timeToReceive"] = call.Now() + production["duration"].AsInt64();
    PayCost(call.Me(), production["price"]);
}

void TakeProduction(Call& call) {
    const Json& production = RequestedProduction(call, {"buyingAmmunition", "buyingConsumable"});
    Require(Purchase(call, production)["timeToReceive"].AsInt64() <= call.Now(), Error::ProductionReceivingNotAllowed);
    const int unitId = call.form.Int("tankId");
    OwnedUnit(call, unitId);
    // Delivery comes before the purchase is erased: if nothing had room, the request is refused
    // here and the goods can still be taken later.
    Require(DeliverProduction(call, production, unitId), Error::ProductionAlreadyInstalled);
    std::erase_if(Purchases(call).Items(), [&](const Json& purchase) { return purchase["id"] == production["id"]; });
}

void BuyBonus(Call& call) {
    const Json& production = RequestedProduction(call, {"buyingBuff"});
    const Json* buff = FindBy(call.Content("catalogue/buffs"), "id", production["buffId"]);
    Require(buff != nullptr, Error::ProductionNotFound);
    const std::int64_t activeUntil = call.Now() + production["duration"].AsInt64();
    Json& purchase = AddPurchase(call, production);
    // The cooldown ends with the bonus, and the purchase lasts for the timeout beyond it: bought
    // at 1,000 with a duration of 600 and a timeout of 300, these are 1,600 and 1,900. Until the
    // purchase is gone, AddPurchase refuses the same bonus.
    purchase["cooldown"] = activeUntil;
    purchase["deathTime"] = activeUntil + production["timeout"].AsInt64();
    PayCost(call.Me(), (*buff)["levels"][0]["unlockCost"]);
}

void CollectMine(Call& call) {
    const Json& production = RequestedProduction(call, {"currencyMine"});
    Json& purchase = Purchase(call, production);
    // Day numbers are compared, not elapsed hours: a mine emptied at second 86,399 can be emptied
    // again at 86,400, where the next day starts.
    Require(purchase["lastGetTime"].AsInt64() / kSecondsPerDay < call.Now() / kSecondsPerDay, Error::ProductionAwardReceived);
    purchase["lastGetTime"] = call.Now();
    Earn(call.Me(), Money::From(production["resource"]));
}

void OpenMineOf(Call& call, const std::string& productId) {
    const Json* mine = FindBy(Productions(call), "innapId", productId);
    if (!mine) return;
    Json* running = FindBy(Purchases(call), "id", (*mine)["id"]);
    Json& end = (running ? *running : AddPurchase(call, *mine))["deathTime"];
    // A new purchase has no end yet and counts from now; a running one is prolonged from its old
    // end, so with 100 seconds left and a duration of 1,000 it has 1,100 left.
    end = end.AsInt64(call.Now()) + (*mine)["duration"].AsInt64();
}

}  // namespace Backend
