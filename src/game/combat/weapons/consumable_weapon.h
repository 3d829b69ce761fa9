#pragma once

#include "game/combat/weapons/unit_weapon.h"

namespace Orv {

class EntityConfigBase;
class IConsumableBattle;

/// A consumable that is held like a weapon: the base of what is thrown.
class ConsumableWeapon : public UnitWeapon {
public:
    /// Before `Initialize`.
    void ApplyParameters(IConsumableBattle& consumable, std::shared_ptr<EntityConfigBase> weaponConfig);
    /// Refills the consumable at once.
    void Reload(bool instant) override;

protected:
    void Mount() override;

private:
    std::shared_ptr<Consumables> m_consumables;
};

}  // namespace Orv
