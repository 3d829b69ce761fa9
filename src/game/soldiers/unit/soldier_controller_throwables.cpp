/*
 * Finds, checks and throws the soldier's throwables, which sit among his weapons in m_unitWeapons.
 * A throw is a coroutine that draws the throwable, releases it and goes back to the earlier
 * weapon.
 */
#include "game/combat/throwables/throwables.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/soldiers/unit/soldier_controller.h"

namespace Orv {

int SoldierController::ThrowableSlot(int consumableId) const {
    for (int slot = 0; slot < std::ssize(m_unitWeapons); ++slot) {
        const auto* throwable = dynamic_cast<const Throwable*>(m_unitWeapons[slot].Get());
        if (!throwable) continue;
        const auto& installed = throwable->InstalledConsumables().GetBattleList();
        // Only the first installed consumable identifies a throwable.
        if (!installed.empty() && installed.front()->ID() == consumableId) return slot;
    }
    return -1;
}

bool SoldierController::IsThrowableCooling(int slot, int consumableId) {
    const bool isThrowable =
        slot == m_mainData->GetSlotByType(EntityType::Tactics, 0) || slot == m_mainData->GetSlotByType(EntityType::Offense, 0);
    const IConsumableBattle* last = isThrowable ? GetWorkConsumable(consumableId) : nullptr;
    // A running throw blocks any other, whatever the slot.
    return m_throwing.IsRunning() || (last && !last->CanUse());
}

// Every client throws its own copy of the soldier's throwable: the signal of the use reaches them all.
Routine SoldierController::ThrowRoutine(int consumableId) {
    const int slot = ThrowableSlot(consumableId);
    // Kept for the whole throw, because m_currentConsumable may change during the waits.
    const std::shared_ptr<IConsumableBattle> consumable = m_currentConsumable;
    if (slot < 0 || !consumable || consumable->ID() != consumableId) co_return;
    const Handle<IUnitWeapon> weapon = m_unitWeapons[slot];
    auto* throwable = dynamic_cast<Throwable*>(weapon.Get());
    const int back = m_currentWeaponSlot;
    co_await Until([this] { return !WeaponIsBusy() || m_isDead; });
    // Death or the loss of the weapon may occur during any wait, so both are tested after it.
    if (m_isDead || !weapon) co_return;
    weapon->SetCurrentConsumable(consumable, true);
    SwitchWeaponTo(slot);
    co_await Until([this] { return !WeaponIsBusy() || m_isDead; });
    // Another weapon in hand means that the switch was refused or overtaken, so nothing is thrown.
    if (m_isDead || !weapon || m_currentWeapon != weapon) co_return;
    throwable->Fire();
    co_await Until([weapon, throwable] { return !weapon || !throwable->IsReleasing(); });
    if (!m_isDead && back >= 0) SwitchWeaponTo(back);
}

}  // namespace Orv
