/*
 * Reads saved loadouts from JSON, searches and edits them, and writes them back. The data is a
 * tree: unit presets hold co-unit presets, and both hold consumable presets, with the same two
 * types used at each level. Searches that take several ids walk down that tree one list at a time
 * and stop with null at the first miss. The pointers they return lead into the lists themselves,
 * so writing through them changes the stored preset.
 */
#include "game/contracts/profile/presets.h"

#include <algorithm>

#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

template <class Condition>
Preset* FindIf(std::vector<Preset>& list, Condition condition) {
    const auto found = std::ranges::find_if(list, condition);
    return found != list.end() ? &*found : nullptr;
}

// Reads what all three kinds share; only the key of the owner's id differs between them. The
// parent and slot stay at -1 for the caller to fill in.
Preset ReadCommon(const Json& record, std::string_view ownerKey) {
    return {.type = static_cast<PresetType>(ExtractOrDefault(record, "type", 0)),
            .ownerID = ExtractOrDefault(record, ownerKey, 0),
            .status = static_cast<PresetStatus>(ExtractOrDefault(record, "status", 0))};
}

// Serves units and co-units alike, since both name their owner "unitId" and carry consumables. The
// preset id and the nested co-units belong to units alone, so `FromJson` adds them.
Preset ReadCarrier(const Json& record) {
    Preset preset = ReadCommon(record, "unitId");
    preset.parentId = ExtractOrDefault(record, "parentUnitId", 0);
    for (const Json& consumable : record["consumables"].Items()) {
        Preset& added = preset.consumablePresets.PresetsList().emplace_back(ReadCommon(consumable, "consumableId"));
        added.slotId = ExtractOrDefault(consumable, "slotId", 0);
    }
    return preset;
}

}  // namespace

Presets Presets::FromJson(const Json& records) {
    Presets presets;
    for (const Json& record : records.Items()) {
        Preset& unit = presets.m_list.emplace_back(ReadCarrier(record));
        unit.id = ExtractOrDefault(record, "presetId", 0);
        // Co-units are read one level deep: a "coUnits" list inside a co-unit is not looked at.
        for (const Json& coUnit : record["coUnits"].Items()) unit.coUnitPresets.m_list.push_back(ReadCarrier(coUnit));
    }
    return presets;
}

Json Presets::ToJSON() const {
    Json list = Json::Array();
    for (const Preset& preset : m_list) list.Push(preset.ToJSON());
    return list;
}

Preset* Presets::GetPresetByOwner(int ownerId) {
    return FindIf(m_list, [&](const Preset& preset) { return preset.ownerID == ownerId; });
}

void Presets::RemovePresetByOwner(int ownerId) {
    // Removes just the first match, so a unit with several presets keeps the others. Erasing
    // shifts the later presets, which ends the use of pointers into this list.
    if (const auto found = std::ranges::find(m_list, ownerId, &Preset::ownerID); found != m_list.end()) m_list.erase(found);
}

Preset* Presets::GetPreset(int unitId, int coUnitId) {
    Preset* unit = GetPresetByOwner(unitId);
    return unit ? unit->coUnitPresets.GetPresetByOwner(coUnitId) : nullptr;
}

Preset* Presets::GetCurrentPreset(int unitId) {
    // A unit may have several presets. If its first is disabled and its second current, this gives
    // the second, while `GetPresetByOwner` gives the first.
    return FindIf(m_list, [&](const Preset& preset) { return preset.ownerID == unitId && preset.IsCurrent(); });
}

Preset* Presets::GetCurrentPreset(int unitId, int coUnitId) {
    Preset* unit = GetCurrentPreset(unitId);
    return unit ? unit->coUnitPresets.GetCurrentPreset(coUnitId) : nullptr;
}

Preset* Presets::GetCurrentPreset(int unitId, int coUnitId, int consumableId) {
    Preset* unit = GetCurrentPreset(unitId);
    // The co-unit and the consumable are taken by owner alone, whatever their status, unlike in
    // the two-id overload.
    Preset* coUnit = unit ? unit->coUnitPresets.GetPresetByOwner(coUnitId) : nullptr;
    return coUnit ? coUnit->consumablePresets.GetPresetByOwner(consumableId) : nullptr;
}

Preset* Presets::GetPresetWithCoUnits(int unitId, const std::vector<int>& coUnitIds) {
    Preset* last = nullptr;
    for (Preset& preset : m_list) {
        // A preset may hold more than was asked for: one with co-units 1, 2 and 3 matches a
        // request for 1 and 2. An empty request matches each preset of the unit.
        const auto holds = [&](int id) { return preset.coUnitPresets.HasPreset(id, false); };
        if (preset.ownerID == unitId && std::ranges::all_of(coUnitIds, holds)) last = &preset;
    }
    return last;
}

// The current preset itself can be the result, for example when the new and old ids are the same
// and already in it. Null means that the unit has no current preset or that no preset holds the
// exchanged set.
Preset* Presets::IfPresetForCoUnitExists(int unitId, int newCoUnitId, int oldCoUnitId) {
    const Preset* current = GetCurrentPreset(unitId);
    return current ? GetPresetWithCoUnits(unitId, current->CoUnitsListReplaced(newCoUnitId, oldCoUnitId)) : nullptr;
}

std::string Preset::ParentIdStr() const {
    return parentId == -1 ? "" : std::to_string(parentId);
}

std::vector<int> Preset::CoUnitsList() const {
    std::vector<int> ids;
    for (const Preset& coUnit : coUnitPresets.PresetsList()) ids.push_back(coUnit.ownerID);
    return ids;
}

std::vector<int> Preset::CoUnitsListReplaced(int newCoUnitId, int oldCoUnitId) const {
    Log::Info("replace {} {}", newCoUnitId, oldCoUnitId);
    std::vector<int> ids = CoUnitsList();
    // With co-units 1, 2, 3, replacing 2 by 5 gives 1, 3, 5. The new id goes to the end and not
    // into the old one's place, which `GetPresetWithCoUnits` doesn't mind, as it tests membership
    // only. If the old id is absent, the new one is simply added.
    if (const auto old = std::ranges::find(ids, oldCoUnitId); old != ids.end()) ids.erase(old);
    ids.push_back(newCoUnitId);
    Log::Info("list {}", Join(ids, ", "));
    return ids;
}

Preset* Preset::GetCurrentConsumableBySlotId(int slot) {
    return FindIf(consumablePresets.PresetsList(), [&](const Preset& item) { return item.slotId == slot && item.IsCurrent(); });
}

Json Preset::ToJSON() const {
    Json record = Json::Object({{"presetId", id}, {"type", static_cast<int>(type)}, {"status", static_cast<int>(status)}});
    // Consumables are the leaves of the tree, so the recursion through the nested lists ends here.
    if (type == PresetType::Consumable) {
        record["consumableId"] = ownerID;
        record["slotId"] = slotId;
        return record;
    }
    record["unitId"] = ownerID;
    if (type == PresetType::Unit) {
        record["coUnits"] = coUnitPresets.ToJSON();
    } else {
        record["parentUnitId"] = "";
    }
    record["consumables"] = consumablePresets.ToJSON();
    return record;
}

}  // namespace Orv
