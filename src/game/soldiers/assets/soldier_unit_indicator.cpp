/*
 * Adapts a soldier to the read-only view that indicators use. Nearly every getter asks the soldier
 * at the moment of the call, so nothing is cached and nothing has to be refreshed. Inject supplies
 * the battle controller, which is needed only to compare clans with the player's current unit.
 */
#include "game/soldiers/assets/soldier_unit_indicator.h"

#include "engine/inject/container.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void SoldierUnitIndicator::Inject(Container& services) {
    services.Fill(m_battleController);
}

bool SoldierUnitIndicator::IsMyClanMember() const {
    // There may be no current unit, and then nobody counts as a clan member.
    const IUnitBehaviour* own = m_battleController->CurrentUnit();
    return own && own->ClanName() == ClanName();
}

std::string SoldierUnitIndicator::Nick() const {
    // A soldier without player data has an empty nick, so callers need no null check.
    return m_soldier->PlayerData() ? m_soldier->PlayerData()->Name() : std::string();
}

float SoldierUnitIndicator::Percent() const {
    return m_soldier->Settings()[Setting::HP].Percent();
}

bool SoldierUnitIndicator::IsAlly() const {
    return m_soldier->IsMainsFriend();
}

bool SoldierUnitIndicator::IsDead() const {
    // A soldier that is gone counts as dead. This is the one getter that tests the handle; check
    // it before calling those that read through the soldier.
    return !m_soldier || m_soldier->IsDead();
}

bool SoldierUnitIndicator::IsBot() const {
    return m_soldier->IsBot();
}

std::string SoldierUnitIndicator::ClanName() const {
    return m_soldier->ClanName();
}

int SoldierUnitIndicator::Team() const {
    return m_soldier->Team();
}

UnitClass SoldierUnitIndicator::Class() const {
    return m_soldier->Class();
}

Vec3 SoldierUnitIndicator::IndicatorPointPosition() const {
    // A point chosen by the unit's options, which may differ from Position(), the place of the
    // soldier's transform.
    return m_soldier->UnitOptions()->IndicatorPoint().Position();
}

std::string SoldierUnitIndicator::ModelTank() const {
    // Empty while the soldier has no battle unit to take the name from.
    return m_soldier->UnitBattle() ? m_soldier->UnitBattle()->Name() : std::string();
}

const UnitData& SoldierUnitIndicator::Data() const {
    return m_soldier->Data();
}

int SoldierUnitIndicator::Level() const {
    return Data().playerLevel;
}

int SoldierUnitIndicator::PlayerID() const {
    return m_soldier->PlayerID();
}

SceneObject& SoldierUnitIndicator::Transform() const {
    return m_soldier->Transform();
}

TypeMapIndicator SoldierUnitIndicator::CurrentTypeMapIndicator() const {
    return IsMine() ? TypeMapIndicator::MineUnit : TypeMapIndicator::AnyUnit;
}

Vec3 SoldierUnitIndicator::Position() const {
    return Transform().Position();
}

bool SoldierUnitIndicator::IsMine() const {
    return m_soldier->IsMine();
}

}  // namespace Orv
