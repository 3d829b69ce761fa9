/*
 * Filters the UI layer's consumables down to the ammunition for one weapon, sorted by id; the
 * pointers returned are to the UI layer's own objects.
 */
#include "game/menus/equipment/ammunition_kinds.h"

#include <algorithm>

#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/ui_layer/i_ui.h"

namespace Orv {
namespace {

// Ammunition with this id is left out for whatever weapon is asked.
constexpr int kUnlistedAmmunition = 7;

}  // namespace

std::vector<IConsumable*> AmmunitionFor(int weaponId, IUI& ui) {
    std::vector<IConsumable*> kinds;
    for (IUIEntity* entity : ui.Consumables()) {
        auto* kind = dynamic_cast<IConsumable*>(entity);
        if (!kind || kind->EntityType() != EntityType::Ammunition || kind->ID() == kUnlistedAmmunition) continue;
        if (kind->CoUnits().empty() || std::ranges::count(kind->CoUnits(), weaponId, &ICoUnit::ID) > 0) kinds.push_back(kind);
    }
    std::ranges::stable_sort(kinds, {}, &IConsumable::ID);
    return kinds;
}

}  // namespace Orv
