/*
 * Reads and changes the ownership records in a player's profile, keyed by id as text. A unit may
 * have no record, and then the catalogue's status stands in for it; a weapon is owned only through
 * its record. OwnedUnit and OwnedWeapon hand out references into the profile, so what a caller
 * writes there is written to the player.
 */
#include "backend/rules/holdings.h"

#include <algorithm>
#include <utility>

namespace Backend {
namespace {

bool IsBought(const Json& record) {
    return record["status"] == static_cast<int>(Ownership::Bought);
}

Json& Owned(Json& table, int id) {
    Json* record = table.Find(std::to_string(id));
    // A record that is missing and one that is not Bought are refused alike.
    Require(record && IsBought(*record), Error::PlayerTankNotFound);
    return *record;
}

// Has no "status" yet: SetUnitOwnership writes it right after.
Json NewUnitRecord(int unitId) {
    return Json::Object({{"tankId", unitId},
                         {"moduleLevels", Json::Object()},
                         {"awaitedModule", "None"},
                         {"moduleReadyTime", 0},
                         {"consumables", Json::Array()}});
}

}  // namespace

Ownership UnitOwnership(Call& call, int unitId) {
    const Json& initial = CatalogueUnit(call, unitId)["status"];
    // The player's own record outranks the catalogue, whose status is only the starting point.
    if (const Json* record = std::as_const(call.Me().profile)["Zerez"].Find(std::to_string(unitId))) {
        return static_cast<Ownership>((*record)["status"].AsInt());
    }
    if (initial == "Examined") return Ownership::Examined;
    return initial == "Unlocked" ? Ownership::Unlocked : Ownership::Locked;
}

void SetUnitOwnership(Call& call, int unitId, Ownership ownership) {
    Json& record = call.Me().profile["Zerez"][std::to_string(unitId)];
    // An existing record keeps its module levels and consumables; just its status changes.
    if (record.IsNull()) record = NewUnitRecord(unitId);
    record["status"] = static_cast<int>(ownership);
}

std::vector<int> OwnedUnits(const Player& player) {
    std::vector<int> ids;
    for (const auto& [key, record] : player.profile["Zerez"].Members()) {
        if (IsBought(record)) ids.push_back(record["tankId"].AsInt());
    }
    return ids;
}

Json& OwnedUnit(Call& call, int unitId) {
    return Owned(call.Me().profile["Zerez"], unitId);
}

bool OwnsWeapon(const Player& player, int weaponId) {
    return IsBought(player.profile["CoUnits"][std::to_string(weaponId)]);
}

std::vector<int> OwnedWeapons(const Player& player, int weaponClass) {
    std::vector<int> ids;
    for (const auto& [key, record] : player.profile["CoUnits"].Members()) {
        if (IsBought(record) && record["class"] == weaponClass) ids.push_back(record["coUnitId"].AsInt());
    }
    return ids;
}

Json& OwnedWeapon(Call& call, int weaponId) {
    return Owned(call.Me().profile["CoUnits"], weaponId);
}

void UnlockSuccessors(Call& call) {
    for (const Json& unit : call.Content("catalogue/tanks").Items()) {
        if (UnitOwnership(call, unit["id"].AsInt()) < Ownership::Examined) continue;
        for (const Json& next : unit["unlockUnits"].Items()) {
            // Only Locked is raised, so a successor already examined or bought is never set back.
            if (UnitOwnership(call, next.AsInt()) == Ownership::Locked) SetUnitOwnership(call, next.AsInt(), Ownership::Unlocked);
        }
    }
}

void OrderUnits(Player& player, const Json& wish) {
    std::vector<int> ids = OwnedUnits(player);
    // The sort key is the id's first place in the wish; ids not wished for share the end and keep
    // their order. Owned 1, 2, 3 with the wish 3, 9, 1 gives 3, 1, 2.
    std::ranges::stable_sort(ids, {}, [&](int id) { return std::ranges::find(wish.Items(), Json(id)); });
    player.profile["UnitsOrder"] = Json::ArrayOf(ids);
    // Needs at least one owned unit, as at(0) throws on an empty list.
    if (!ListHolds(player.profile["UnitsOrder"], player.profile["CurrentTank"])) player.profile["CurrentTank"] = ids.at(0);
}

void FinishUpgrade(Json& unit) {
    // Looked up by the awaited name, so that name must not be "None" and is reset only afterwards.
    Json& level = unit["moduleLevels"][unit["awaitedModule"].AsString()];
    level = level.AsInt() + 1;
    unit["awaitedModule"] = "None";
    unit["moduleReadyTime"] = 0;
}

void GiveWeapon(Call& call, int weaponId) {
    // The class is copied into the record, where OwnedWeapons filters by it without the catalogue.
    const Json& weapon = CatalogueWeapon(call, weaponId);
    call.Me().profile["CoUnits"][std::to_string(weaponId)] = Json::Object({{"coUnitId", weaponId},
                                                                           {"class", weapon["class"]},
                                                                           {"status", static_cast<int>(Ownership::Bought)},
                                                                           {"consumables", Json::Array()}});
}

}  // namespace Backend
