/*
 * Keeps the player's presets valid: a unit preset holds weapon presets, and both hold item presets
 * under "consumables". CheckedPreset builds one from what a client sent but stores nothing;
 * TidyPresets repairs the stored list against what the player owns, with KeepOneCurrent serving
 * both units and weapon classes. CarriedWeapons follows current presets to their current weapons,
 * and UnitsAsSent uses that to list ammunition on a copy of the units.
 */
#include "backend/rules/loadouts.h"

#include <algorithm>
#include <utility>

#include "backend/rules/holdings.h"
#include "backend/rules/stock.h"

namespace Backend {
namespace {

constexpr int kWeaponClasses[] = {1, 2, 3};
// Stored as a number in each preset's "type", so the order is part of the saved data.
enum PresetType { kUnit, kWeapon, kItem };

bool IsCurrent(const Json& preset) {
    return preset["status"] == static_cast<int>(PresetStatus::Current);
}

void SetStatus(Json& preset, PresetStatus status) {
    preset["status"] = static_cast<int>(status);
}

Json NewPreset(PresetType type, int ownerId, int status) {
    // The status comes from a client in CheckedCarrier, so anything outside 0 to 2 is refused.
    Require(status >= 0 && status <= static_cast<int>(PresetStatus::Current));
    Json preset = Json::Object({{"type", static_cast<int>(type)}, {"status", status}});
    // A weapon preset also keeps its own id under "unitId", which lets CheckedCarrier and
    // DropMissingItems treat units and weapons alike.
    preset[type == kItem ? "consumableId" : "unitId"] = ownerId;
    if (type != kItem) preset["consumables"] = Json::Array();
    if (type == kUnit) preset["coUnits"] = Json::Array();
    return preset;
}

Json CheckedCarrier(Call& call, const Json& sent, PresetType type) {
    Json preset = NewPreset(type, sent["unitId"].AsInt(), sent["status"].AsInt());
    const Stock stock(call, sent["unitId"].AsInt());
    for (const Json& item : sent["consumables"].Items()) {
        const int id = item["consumableId"].AsInt();
        // The item must be in stock for this carrier, and may be named once only.
        Require(stock.Count(id) > 0 && !FindBy(preset["consumables"], "consumableId", id), Error::ConsumableNotFound);
        preset["consumables"].Push(NewPreset(kItem, id, item["status"].AsInt()))["slotId"] = item["slotId"].AsInt();
    }
    return preset;
}

/// Leaves one current preset among those that `belongs` accepts: the first that already is, else the first. False without any.
template <class Condition>
bool KeepOneCurrent(Json& presets, Condition belongs) {
    // Pointers are gathered so that the partition below reorders them and leaves the presets in
    // place.
    std::vector<Json*> group;
    for (Json& preset : presets.Items()) {
        if (belongs(std::as_const(preset))) group.push_back(&preset);
    }
    std::ranges::stable_partition(group, [](const Json* preset) { return IsCurrent(*preset); });
    for (Json* preset : group) {
        // The front is made Current and other current ones become Active; the rest keep their
        // status. Statuses 1, 2, 0, 2 end as 1, 2, 0, 1.
        if (preset == group.front() || IsCurrent(*preset)) {
            SetStatus(*preset, preset == group.front() ? PresetStatus::Current : PresetStatus::Active);
        }
    }
    return !group.empty();
}

void DropMissingItems(Call& call, Json& preset) {
    const Stock stock(call, preset["unitId"].AsInt());
    std::erase_if(preset["consumables"].Items(),
                  [&](const Json& item) { return stock.Count(item["consumableId"].AsInt()) == 0; });
}

void TidyWeapons(Call& call, Json& weapons) {
    std::erase_if(weapons.Items(), [&](const Json& weapon) { return !OwnsWeapon(call.Me(), weapon["unitId"].AsInt()); });
    for (const int weaponClass : kWeaponClasses) {
        const std::vector<int> owned = OwnedWeapons(call.Me(), weaponClass);
        const auto isOfClass = [&](const Json& weapon) { return std::ranges::count(owned, weapon["unitId"].AsInt()) > 0; };
        // False from KeepOneCurrent means that no preset of this class is left, so the first owned
        // weapon fills the gap.
        if (KeepOneCurrent(weapons, isOfClass) || owned.empty()) continue;
        weapons.Push(NewPreset(kWeapon, owned.front(), static_cast<int>(PresetStatus::Current)));
    }
    for (Json& weapon : weapons.Items()) DropMissingItems(call, weapon);
}

}  // namespace

Json CheckedPreset(Call& call, const Json& sent, int presetId) {
    // CheckedCarrier does not test ownership of the carrier, so the unit is tested here and each
    // weapon in the loop.
    OwnedUnit(call, sent["unitId"].AsInt());
    Json preset = CheckedCarrier(call, sent, kUnit);
    preset["presetId"] = presetId;
    for (const Json& weapon : sent["coUnits"].Items()) {
        Require(OwnsWeapon(call.Me(), weapon["unitId"].AsInt()), Error::PlayerTankNotFound);
        Require(!FindBy(preset["coUnits"], "unitId", weapon["unitId"]));
        preset["coUnits"].Push(CheckedCarrier(call, weapon, kWeapon));
    }
    // Statuses stay as sent, even with two current weapons of a class; TidyPresets settles that
    // once the preset is stored.
    return preset;
}

int NextPresetId(Player& player) {
    int highest = 0;
    for (const Json& preset : player.profile["Presets"].Items()) highest = std::max(highest, preset["presetId"].AsInt());
    // Presets 1 and 4 give 5, and an empty list gives 1.
    return highest + 1;
}

void MakeCurrent(Player& player, int presetId) {
    Json* chosen = FindBy(player.profile["Presets"], "presetId", presetId);
    Require(chosen != nullptr);
    for (Json& preset : player.profile["Presets"].Items()) {
        if (preset["unitId"] == (*chosen)["unitId"] && IsCurrent(preset)) SetStatus(preset, PresetStatus::Active);
    }
    // Set last, since the loop also demotes the chosen preset if it was current already.
    SetStatus(*chosen, PresetStatus::Current);
}

void TidyPresets(Call& call) {
    Json& presets = call.Me().profile["Presets"];
    const std::vector<int> units = OwnedUnits(call.Me());
    std::erase_if(presets.Items(), [&](const Json& preset) { return std::ranges::count(units, preset["unitId"].AsInt()) == 0; });
    for (const int unitId : units) {
        if (KeepOneCurrent(presets, [&](const Json& preset) { return preset["unitId"] == unitId; })) continue;
        // Scans the same list that is pushed to, so gaps filled in one run get successive ids.
        const int presetId = NextPresetId(call.Me());
        presets.Push(NewPreset(kUnit, unitId, static_cast<int>(PresetStatus::Current)))["presetId"] = presetId;
    }
    // Runs after the gaps are filled, so a new preset, still without weapons, gets them here.
    for (Json& preset : presets.Items()) {
        DropMissingItems(call, preset);
        TidyWeapons(call, preset["coUnits"]);
    }
}

Json UnitsAsSent(const Call& call, const Player& player) {
    constexpr int kAmmunition = static_cast<int>(SlotType::Ammunition);
    const Json& profile = player.profile;
    // A copy: the changes below never reach the profile.
    Json units = profile["Zerez"];
    for (auto& [key, unit] : units.Members()) {
        if (!unit.IsObject()) continue;
        Json& items = unit["consumables"];
        if (!items.IsArray()) items = Json::Array();
        for (const int weaponId : CarriedWeapons(player, unit["tankId"].AsInt())) {
            const Json* weapon = profile["CoUnits"].Find(std::to_string(weaponId));
            if (!weapon) continue;
            for (const Json& round : (*weapon)["consumables"].Items()) {
                if (round["slotType"] != kAmmunition || FindBy(items, "id", round["id"])) continue;
                // Two weapons may hold different kinds in the same slot; there are as many slots as kinds.
                const auto isFree = [&](const Json& slot) { return !FindBy(items, "slotId", slot); };
                const auto& slots = SlotsOfType(call, kAmmunition).Items();
                // Worked out before the push, after which the round itself would fill its slot. If
                // kinds 7 and 8 both sit in slot 1, 7 is listed first and slot 2 is free, 8 is
                // listed in slot 2.
                const bool isOwnSlotFree = isFree(round["slotId"]);
                const auto free = std::ranges::find_if(slots, isFree);
                if (!isOwnSlotFree && free == slots.end()) continue;
                Json& listed = items.Push(round);
                if (!isOwnSlotFree) listed["slotId"] = *free;
                // The rounds are counted on the weapons, where they are bought, spent and sold.
                listed["count"] = 0;
            }
        }
    }
    return units;
}

std::vector<int> CarriedWeapons(const Player& player, int unitId) {
    std::vector<int> ids;
    for (const Json& preset : player.profile["Presets"].Items()) {
        // A unit with no current preset carries nothing.
        if (preset["unitId"] != unitId || !IsCurrent(preset)) continue;
        for (const Json& weapon : preset["coUnits"].Items()) {
            if (IsCurrent(weapon)) ids.push_back(weapon["unitId"].AsInt());
        }
    }
    return ids;
}

}  // namespace Backend
