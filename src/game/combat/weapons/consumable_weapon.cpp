/*
 * Lets a single consumable serve as a weapon's whole ammunition by wrapping it in a list of one,
 * which the weapon keeps alive itself.
 */
#include "game/combat/weapons/consumable_weapon.h"

#include "game/contracts/profile/consumables.h"
#include "game/game_data/weapons/weapon_parameters.h"

namespace Orv {

void ConsumableWeapon::ApplyParameters(IConsumableBattle& consumable, std::shared_ptr<EntityConfigBase> weaponConfig) {
    m_consumables = std::make_shared<Consumables>(std::vector{Share(consumable)});
    SetInstalledConsumables(*m_consumables);
    m_parameters = std::make_shared<WeaponParameters>(consumable, std::move(weaponConfig));
}

// The flag has no effect: the refill takes no time either way, and without a consumable nothing
// happens.
void ConsumableWeapon::Reload(bool) {
    if (CurrentConsumable()) CurrentConsumable()->ShareAmount()->Refresh();
}

void ConsumableWeapon::Mount() {
    UnitWeapon::Mount();
    MountWhole();
}

}  // namespace Orv
