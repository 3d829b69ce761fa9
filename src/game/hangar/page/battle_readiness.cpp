/*
 * Judges a unit by its main weapon alone: one must be installed, and at least one kind of
 * ammunition for it must be in stock.
 */
#include "game/hangar/page/battle_readiness.h"

#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/equipment/ammunition_kinds.h"

namespace Orv {

Readiness ReadinessOf(IUnitHangar& unit, IUI& ui) {
    const ICoUnit* weapon = unit.InstalledCoUnits().GetBySlotType(CoUnitSlotType::Main);
    if (!weapon) return Readiness::NoWeapons;
    const auto isInStock = [&](const IConsumable* kind) { return weapon->GetConsumableCount(kind->ID()).Whole() > 0; };
    // An empty list of kinds also yields NoAmmo, because any_of finds nothing in it.
    return std::ranges::any_of(AmmunitionFor(weapon->ID(), ui), isInStock) ? Readiness::Ready : Readiness::NoAmmo;
}

}  // namespace Orv
