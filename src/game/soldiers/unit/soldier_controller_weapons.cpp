/*
 * Switches the soldier's weapons, reloads them and chooses their ammunition. SwitchWeaponTo guards
 * each change of weapon and starts SwitchRoutine, which holsters the old one and draws the new one
 * over time. Ammunition is picked by type, translated to a slot by AmmoSlot, and reaches the
 * weapon through Load. The local player uses his installed stock, while other soldiers get copies
 * with a fixed supply. Aiming and firing are stopped before a switch or a reload.
 */
#include "game/combat/weapons/consumable_weapon.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/helpers/collection_helpers.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/unit/soldier_controller.h"

namespace Orv {
namespace {

constexpr int kDefaultAmmoId = 1;
constexpr int kEndlessRounds = 999;  ///< What soldiers get whose real stock this client does not keep.
constexpr int kSecondarySlot = 1;
constexpr int kMeleeSlot = 2;

/// The consumable slot of each `AmmoType` where the catalogue names no ammunition slots.
constexpr std::array kAmmoSlots{8, 9, 2};
constexpr int kAmmoTypeCount = kAmmoSlots.size();

int Rounds(const std::shared_ptr<IConsumable>& ammunition) {
    return ammunition ? ammunition->Amount().Whole() : 0;
}

float HolsterTime(const IUnitWeapon& weapon) {
    return weapon.Parameters()[Setting::WeaponHolsterTime].Current();
}

}  // namespace

int SoldierController::AmmoSlot(int type) const {
    // The hangar fills the catalogue's ammunition slots in order, so each type is the slot of its place there.
    const int slot = m_mainData ? m_mainData->GetSlotIDByIndexInGroup(EntityType::Ammunition, type) : -1;
    // A type without a catalogue slot falls back to the table, so type 0 becomes slot 8. The type
    // must be from 0 to 2, as the table is not range-checked.
    return slot >= 0 ? slot : kAmmoSlots[static_cast<std::size_t>(type)];
}

// The inverse of AmmoSlot; a slot that belongs to no type counts as Tracer.
AmmoType SoldierController::AmmoTypeOfSlot(int slotId) const {
    for (int type = 0; type < kAmmoTypeCount; ++type) {
        if (AmmoSlot(type) == slotId) return static_cast<AmmoType>(type);
    }
    return AmmoType::Tracer;
}

void SoldierController::SwitchWeaponTo(int slot) {
    if (slot == m_currentWeaponSlot || slot < 0 || slot >= std::ssize(m_unitWeapons) || WeaponIsBusy() || m_isDead) return;
    // The slot changes at once but m_currentWeapon only after the holster time, so the two
    // disagree while SwitchRoutine waits.
    m_currentWeaponSlot = slot;
    m_currentConsumableSlot = -1;
    CeaseFire();
    m_switching = Start(SwitchRoutine(m_unitWeapons[slot]));
}

Routine SoldierController::SwitchRoutine(Handle<IUnitWeapon> weapon) {
    // Stays set until the new weapon is drawn, and CanFire refuses to shoot meanwhile.
    m_isUpperAnimationRunning = true;
    m_messageBroker.Publish(HolsterWeaponSignal{m_currentWeapon});
    if (m_currentWeapon) {
        co_await Seconds(HolsterTime(*m_currentWeapon));
        m_currentWeapon->DisableWeapon();
    }
    m_currentWeapon = weapon;
    weapon->EnableWeapon();
    // The soldier's own rate of fire follows the weapon in hand, so it has to be set again at each
    // switch.
    Settings()[Setting::RPM].Set(weapon->Parameters()[Setting::RPM].Current(), true);
    Event(Message::WeaponSwitched, {weapon});
    m_messageBroker.Publish(DrawWeaponSignal{weapon});
    co_await Seconds(HolsterTime(*weapon));
    m_isUpperAnimationRunning = false;
}

void SoldierController::OnSwitchWeapon(const SwitchWeapon& request) {
    if (request.Mode != ButtonMode::Down) return;
    // Pressing the key of the side arm already in hand swaps to the other: slot 1 leads to 2, and
    // slot 2 leads to 1. Pressing 0 again does nothing.
    const bool swapsSideArms = request.Slot > 0 && request.Slot == m_currentWeaponSlot;
    SwitchWeaponTo(!swapsSideArms ? request.Slot : request.Slot % 2 == 1 ? kMeleeSlot : kSecondarySlot);
}

void SoldierController::TrySwitchWeapon() {
    // Takes the lowest slot with rounds left; if no weapon has any, the soldier keeps the one he
    // holds.
    const auto loaded =
        std::ranges::find_if(m_unitWeapons, [](const auto& weapon) { return Rounds(weapon->CurrentConsumable()) > 0; });
    if (loaded != m_unitWeapons.end()) SwitchWeaponTo(static_cast<int>(loaded - m_unitWeapons.begin()));
}

void SoldierController::CeaseFire() {
    SetAiming(false);
    m_isFiring = false;
}

void SoldierController::Reload() {
    CeaseFire();
    m_currentWeapon->Reload(false);
}

void SoldierController::OnReloadButton() {
    if (!CheckStatus() || WeaponIsBusy()) return;
    const int inMagazine = m_currentWeapon->AmountLeft();
    const bool isFull = inMagazine == m_currentWeapon->Parameters()[Setting::Cage].Whole();
    // A reload would gain nothing when the magazine is full or already holds all the rounds left,
    // such as 12 in a magazine of 30 with 12 in stock. The button then plays the idle action.
    if (isFull || inMagazine == Rounds(m_currentWeapon->CurrentConsumable())) return TryIdleAction();
    Reload();
}

void SoldierController::OnAmmoEnded(IUnitWeapon& weapon) {
    // With no rounds left there is nothing to reload; the next press of the trigger looks for
    // other ammunition in CanFire.
    if (Rounds(weapon.CurrentConsumable()) <= 0) return;
    CeaseFire();
    weapon.Reload(false);
}

void SoldierController::TryIdleAction() {
    if (MiscTools::CheckRestriction(m_idleActionRestriction) && !WeaponIsBusy()) m_messageBroker.Publish(WeaponIdleAction{});
}

bool SoldierController::TrySwitchWeaponConsumable(int delta) {
    const int current = static_cast<int>(m_ammoTypes.ValueOr(m_currentWeapon, AmmoType::Common));
    // With a delta of 1 and type 2 loaded, types 0 and 1 are tried in turn, and the loop stops
    // before it returns to type 2.
    for (int shift = delta; shift % kAmmoTypeCount != 0; ++shift) {
        const int candidate = ((current + shift) % kAmmoTypeCount + kAmmoTypeCount) % kAmmoTypeCount;
        if (Rounds(m_currentWeapon->InstalledConsumables().GetBySlot(AmmoSlot(candidate))) <= 0) continue;
        m_logger->Log(*this, "Switching to {0}", static_cast<AmmoType>(candidate));
        ChangeWeaponConsumable(AmmoSlot(candidate));
        m_ui->Reaction(Message::ChangeAmmo, {});
        return true;
    }
    m_logger->Log(*this, "No more non-zero ammunition!");
    return false;
}

void SoldierController::ChangeWeaponConsumable(int slot) {
    Consumables& installed = m_currentWeapon->InstalledConsumables();
    if (IsMine()) installed.Init(this);
    const auto ammunition = std::dynamic_pointer_cast<IConsumableBattle>(installed.GetBySlot(slot));
    if (!ammunition) return;
    CeaseFire();
    Load(*m_currentWeapon, ammunition, false);
    m_ammoTypes.Set(m_currentWeapon, AmmoTypeOfSlot(slot));
}

void SoldierController::InitWeaponsConsumables() {
    for (const auto& weapon : m_unitWeapons) {
        // Ends the loop rather than skipping one entry. InitComponents puts the loaded consumables
        // behind the loaded weapons, so the weapons have had their turn by then.
        if (!IsMine() && weapon.As<ConsumableWeapon>()) return;
        const int weaponId = weapon->Parameters().BaseInfo().ID();
        Ammunition ammunition = IsMine() ? FirstAmmunition(*weapon) : nullptr;
        if (!ammunition) ammunition = EmptyAmmunition(weaponId);
        if (!ammunition) throw std::runtime_error(fmt::format("Can't find ammo for weapon {0}", weaponId));
        m_ammoTypes.Set(weapon, AmmoTypeOfSlot(ammunition->SlotID()));
        Load(*weapon, ammunition, true);
    }
}

// Picks the lowest id that has rounds: from 7 with none, 5 with 30 and 9 with 60 it takes 5. If
// all are empty it returns the first installed, and null only if nothing is installed.
SoldierController::Ammunition SoldierController::FirstAmmunition(IUnitWeapon& weapon) {
    weapon.InstalledConsumables().Init(this);
    const std::vector<Ammunition> installed = weapon.InstalledConsumables().GetBattleList();
    Ammunition chosen;
    for (const Ammunition& kind : installed) {
        if (Rounds(kind) > 0 && (!chosen || kind->ID() < chosen->ID())) chosen = kind;
    }
    return chosen || installed.empty() ? chosen : installed.front();
}

SoldierController::Ammunition SoldierController::EmptyAmmunition(int weaponId) const {
    const auto kinds = m_mainData->GetConsumablesBySlotType(EntityType::Ammunition);
    const auto fitting = std::ranges::find_if(kinds, [weaponId](const IConsumableEntity* kind) {
        return std::ranges::any_of(kind->CoUnits(), [weaponId](const ICoUnit* weapon) { return weapon->ID() == weaponId; });
    });
    IConsumableEntity* kind = fitting != kinds.end() ? *fitting : m_mainData->GetConsumableByID(kDefaultAmmoId);
    const Ammunition work = kind ? kind->GetWorkConsumable() : nullptr;
    if (!work) return nullptr;
    // The amount is set to zero on a copy, so the catalogue's ammunition keeps its own count.
    Ammunition empty = work->GetCopy();
    empty->ChangeAmount(0, true);
    return empty;
}

void SoldierController::Load(IUnitWeapon& weapon, Ammunition ammunition, bool instant) {
    if (!IsMine()) {
        // The copy keeps soldiers from sharing one count. It also lifts the zero from
        // EmptyAmmunition to 999 for others, whereas the local player's stays at zero.
        ammunition = ammunition->GetCopy();
        ammunition->ChangeAmount(kEndlessRounds);
    }
    weapon.SetCurrentConsumable(std::move(ammunition), instant);
}

}  // namespace Orv
