#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// What a preset describes; the three nest in this order.
ENUM(PresetType, Unit = 0, CoUnit = 1, Consumable = 2);

/// `Active` is kept for later; `Current` is in use.
ENUM(PresetStatus, Disabled = 0, Active = 1, Current = 2);

struct Preset;

/// A list of presets. A lookup gives the first match, or null; what it gives is good until the list changes.
class Presets {
public:
    /// Reads the profile's "Presets" list.
    static Presets FromJson(const Json& records);
    Json ToJSON() const;

    std::vector<Preset>& PresetsList() { return m_list; }
    const std::vector<Preset>& PresetsList() const { return m_list; }

    Preset* GetPresetByOwner(int ownerId);
    bool HasPreset(int ownerId, bool currentOnly) { return currentOnly ? GetCurrentPreset(ownerId) : GetPresetByOwner(ownerId); }
    void RemovePresetByOwner(int ownerId);

    /// The co-unit's preset in the unit's first preset, whatever their states.
    Preset* GetPreset(int unitId, int coUnitId);
    Preset* GetCurrentPreset(int unitId);
    /// Both the unit's preset and the co-unit's must be current.
    Preset* GetCurrentPreset(int unitId, int coUnitId);
    /// Only the unit's preset must be current.
    Preset* GetCurrentPreset(int unitId, int coUnitId, int consumableId);

    /// The unit's last preset that holds all of these co-units.
    Preset* GetPresetWithCoUnits(int unitId, const std::vector<int>& coUnitIds);
    /// A preset that equals the unit's current one with one co-unit exchanged.
    Preset* IfPresetForCoUnitExists(int unitId, int newCoUnitId, int oldCoUnitId);

private:
    std::vector<Preset> m_list;
};

/// A saved loadout: the co-units of a unit, or the consumables in the slots of a unit or co-unit.
struct Preset {
    PresetType type = PresetType::Unit;
    int ownerID = 0;  ///< The unit, co-unit or consumable.
    PresetStatus status = PresetStatus::Disabled;
    int parentId = -1;
    int slotId = -1;  ///< Consumable presets only.
    int id = 0;       ///< The server's id; unit presets only.
    Presets coUnitPresets;
    Presets consumablePresets;

    bool IsCurrent() const { return status == PresetStatus::Current; }
    /// Empty without a parent.
    std::string ParentIdStr() const;
    std::vector<int> CoUnitsList() const;
    std::vector<int> CoUnitsListReplaced(int newCoUnitId, int oldCoUnitId) const;
    Preset* GetCurrentConsumableBySlotId(int slot);
    Json ToJSON() const;
};

}  // namespace Orv
