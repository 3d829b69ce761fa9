#pragma once

#include "game/contracts/game_data/kinds.h"

namespace Orv {

constexpr bool IsWeapon(EntityType type) {
    return type == EntityType::WeaponMain || type == EntityType::WeaponAdditional || type == EntityType::WeaponMelee;
}

}  // namespace Orv
