#pragma once

#include "engine/core/ordered_map.h"
#include "game/contracts/game_data/i_entity.h"

namespace Orv {

class Consumables;

/// The catalogue's entry for an infantry weapon, with the ammunition that the player has on it.
class ICoUnit : public virtual IEntity, public virtual IModelEntity {
public:
    virtual Orv::CoUnitSlotType CoUnitSlotType() const = 0;
    virtual CoUnitType Type() const = 0;
    /// The server's class: 1 main, 2 secondary, 3 melee.
    virtual int ClassID() const = 0;
    std::string ClassName() const { return std::to_string(ClassID()); }
    virtual int ParentID() const = 0;
    /// Ids of the units that can carry it.
    virtual const std::vector<int>& AvailableUnits() const = 0;

    /// The attachments that it takes, by type and by id.
    virtual const std::vector<WeaponModuleType>& AvailableModules() const = 0;
    virtual const std::vector<int>& AvailableModulesId() const = 0;
    virtual bool CanInstallModule(WeaponModuleType type) const = 0;
    virtual bool CanInstallModule(int moduleId) const = 0;

    virtual Consumables& InstalledConsumables() = 0;
    virtual void OnConsumableInstall(int slotID, int consId, int count) = 0;
    /// How many it carries at most, by consumable id.
    virtual const OrderedMap<int, int>& MaxConsumablesCapacities() const = 0;
    /// The installed amount, up to the capacity.
    virtual Clamper GetConsumableCount(int consId) const = 0;
    virtual bool GetAutoBuy(int slotId) const = 0;
    virtual void SetAutoBuy(int slotId, bool autoBuy) = 0;

    /// The damage of one bullet from this weapon on that unit, given the ammunition's damage factor.
    virtual Clamper GetFullBulletDamage(const Clamper& bulletOriginDamage, int unitId) const = 0;
};

using IUICoUnit = ICoUnit;

/// The entity type of the weapons that go into a slot.
EntityType WeaponEntityType(CoUnitSlotType slotType);

}  // namespace Orv
