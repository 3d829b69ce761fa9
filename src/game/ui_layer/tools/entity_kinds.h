#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/ui_layer/i_ui.h"

namespace Orv {

constexpr bool IsWeapon(EntityType type) {
    return type == EntityType::WeaponMain || type == EntityType::WeaponAdditional || type == EntityType::WeaponMelee;
}

/// Support, tactics and offense items, which a unit carries by the piece.
constexpr bool IsCountable(EntityType type) {
    return type == EntityType::Support || type == EntityType::Tactics || type == EntityType::Offense;
}

/// Perks and the clan's supplies, which a unit carries one of in each of their slots.
constexpr bool IsSlotted(EntityType type) {
    return type == EntityType::Perk || type == EntityType::Provision;
}

/// The kind of main weapon that a tab of the storage lists; `None` for a tab that lists none.
constexpr CoUnitType WeaponTypeOfTab(UIMainWeaponTabs tab) {
    switch (tab) {
    case UIMainWeaponTabs::Assault: return CoUnitType::Assault;
    case UIMainWeaponTabs::Sniper: return CoUnitType::Sniper;
    case UIMainWeaponTabs::Submachinegun: return CoUnitType::SubmachineGun;
    case UIMainWeaponTabs::Machinegun: return CoUnitType::MachineGun;
    case UIMainWeaponTabs::Shotgun: return CoUnitType::Shotgun;
    }
    return CoUnitType::None;
}

/// The storage tab that lists a kind of main weapon; a minigun is with the assault rifles.
constexpr UIMainWeaponTabs TabOfWeaponType(CoUnitType type) {
    switch (type) {
    case CoUnitType::Sniper: return UIMainWeaponTabs::Sniper;
    case CoUnitType::SubmachineGun: return UIMainWeaponTabs::Submachinegun;
    case CoUnitType::MachineGun: return UIMainWeaponTabs::Machinegun;
    case CoUnitType::Shotgun: return UIMainWeaponTabs::Shotgun;
    default: return UIMainWeaponTabs::Assault;
    }
}

}  // namespace Orv
