#include "game/hangar/page/battle_readiness.h"

#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"

namespace Orv {
namespace {

constexpr int kUnlistedAmmunition = 7;

}  // namespace

std::vector<IConsumable*> AmmunitionFor(const ICoUnit& weapon, IUI& ui) {
    std::vector<IConsumable*> kinds;
    for (IUIEntity* entity : ui.Consumables()) {
        auto* kind = dynamic_cast<IConsumable*>(entity);
        if (!kind || kind->EntityType() != EntityType::Ammunition || kind->ID() == kUnlistedAmmunition) continue;
        if (kind->CoUnits().empty() || std::ranges::count(kind->CoUnits(), weapon.ID(), &ICoUnit::ID) > 0) kinds.push_back(kind);
    }
    std::ranges::sort(kinds, {}, &IConsumable::ID);
    return kinds;
}

Readiness ReadinessOf(IUnitHangar& unit, IUI& ui) {
    const ICoUnit* weapon = unit.InstalledCoUnits().GetBySlotType(CoUnitSlotType::Main);
    if (!weapon) return Readiness::NoWeapons;
    const auto isInStock = [&](const IConsumable* kind) { return weapon->GetConsumableCount(kind->ID()).Whole() > 0; };
    return std::ranges::any_of(AmmunitionFor(*weapon, ui), isInStock) ? Readiness::Ready : Readiness::NoAmmo;
}

}  // namespace Orv
