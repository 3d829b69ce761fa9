#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

class IConsumableEntity;
class UnitHangar;
struct BuffData;
struct UnitModulesInfo;
struct VehicleUpgrades;

/// Passes the summary of the server's options on, and merges server data into the catalogue's entries.
class IDataContainer : public virtual ISender, public virtual ISubscriber {
public:
    /// The player's progress with a unit; null when the profile has none.
    virtual const VehicleUpgrades* GetModulesByUnitID(int unitID) const = 0;
    virtual const UnitModulesInfo& Modules() const = 0;
    /// Throws for an unknown id.
    virtual BuffData& GetBuff(int id) const = 0;
    /// Null for an unknown id.
    virtual const BuffData* FindBuff(int id) const = 0;

    /// Gives a unit its record, its modules, its experience factor and its sale.
    virtual void ApplyUnit(UnitHangar& unit) = 0;
    /// Gives a consumable, camouflage or decal the discount of its offer.
    virtual void ApplyConsumable(IConsumableEntity& entity) = 0;
};

}  // namespace Orv
