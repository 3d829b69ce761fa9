/*
 * Keeps the stock of lives per installed unit, filled once from the main data and then used up by
 * SelectUnit.
 */
#include "game/battle/flow/unit_select_controller.h"

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"

namespace Orv {

void UnitSelectController::Inject(Container& services) {
    services.Fill(m_mainData);
}

void UnitSelectController::Initialize() {
    for (int id : m_mainData->State().installedUnitsOrder) {
        // Units are entered in the installed order, which GetFirstAliveUnit relies on. Ids without
        // a hangar unit are left out.
        if (const IUnitHangar* unit = m_mainData->GetUnitHangar(id)) m_units.Set(id, {.lives = unit->RespawnData().maxRespawns});
    }
}

bool UnitSelectController::HasLifeUnit(const IUnitHangar& unit) const {
    return GetUnitLifes(unit.ID()) > 0;
}

IUnitHangar* UnitSelectController::GetFirstAliveUnit() const {
    for (const auto& [id, stock] : m_units) {
        if (stock.lives > 0) return m_mainData->GetUnitHangar(id);
    }
    return nullptr;
}

void UnitSelectController::SelectUnit(const IUnitHangar* unit) {
    Stock* stock = unit ? m_units.Find(unit->ID()) : nullptr;
    if (!stock) return;
    // From 3 lives, two picks leave 1 with timesTaken at 2, and NeedRespawnUnit turns true. The
    // signal follows the counting, so its handlers see the new numbers.
    --stock->lives;
    ++stock->timesTaken;
    OnUnitSelected.Emit(unit->ID());
}

}  // namespace Orv
