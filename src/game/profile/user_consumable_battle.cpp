/*
 * Carries a use of a consumable in battle from the call to the end of its cooldown. Use picks the
 * action by the consumable's type; UseOnUnit or UseOnShells starts the timers through Begin, runs
 * the action, plays the sound and sends ConsumableUsed. After that TimersUpdate drives the item:
 * the active time runs first, then the cooldown, whose start and end are announced. The owner can
 * vanish while timers run, so code on that path checks m_owner, while the steps of a use rely on
 * the check made in Use.
 */
#include "engine/core/clock.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/combat/i_use_consumable.h"
#include "game/contracts/messages/consumable_used_message.h"
#include "game/contracts/profile/consumable_cooldown_message.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/profile/user_consumable.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

constexpr int kNoSound = -1;

// These types start timers when used on a unit. UseOnShells is narrower and times the Consumable
// type alone.
bool IsAbility(EntityType type) {
    return type == EntityType::Consumable || type == EntityType::Support || type == EntityType::Tactics ||
           type == EntityType::Offense;
}

}  // namespace

void UserConsumable::Use(IBattleController& battle, IBuffDispatcher* buffs, int viewId) {
    if (m_logger->IsLogEnabled()) {
        m_logger->Log("Use consumable: {}, buffs: {}, duration: {}, isActive: {}, isCoolDown: {}", Name(), m_buffs->size(),
                      Parameters()[Setting::Duration].ToString(), m_isActive, m_isCooldown);
    }
    // Both checks come before any state changes, as AnnounceUse uses the owner and its UnitBattle
    // unchecked.
    if (!m_owner) return m_logger->Error("{} Owner == NULL", Name());
    if (!m_owner->UnitBattle()) return m_logger->Error("{}, owner: {}, UnitBattle == NULL", Name(), m_owner->Description());

    switch (Type()) {
    case ConsumableType::ShellChanger: return UseOnShells(battle, viewId);
    // The changer is a temporary that lives until the end of this statement, so UseOnUnit may use
    // the raw pointer but must not store it.
    case ConsumableType::VehicleChanger: return UseOnUnit(battle, MakeUnitChanger(buffs).get(), viewId);
    // The soldier's throwable weapon carries a thrown one; its use only starts its timers.
    case ConsumableType::ThrowableConsumable: return UseOnUnit(battle, nullptr, viewId);
    case ConsumableType::PlaceableConsumable:
        // Without a placer the use ends here: no timer starts and nothing is announced.
        if (IUseConsumable* placer = m_owner->UsePlaceableConsumable()) {
            placer->SetConsumable(this);
            UseOnUnit(battle, placer, viewId);
        }
        return;
    default: return UseOnUnit(battle, nullptr, viewId);
    }
}

std::shared_ptr<IUseConsumable> UserConsumable::MakeUnitChanger(IBuffDispatcher* buffs) {
    switch (ImpactType()) {
    case ImpactType::Permanent:
        // Writes into the shared parameters, so copies see the -1 as well. It is done before the
        // changer is made from this item.
        Parameters()[Setting::Duration].Set(-1, -1, -1);
        return m_effects->PermanentUnitParameterChanger(*this, buffs);
    case ImpactType::BuffDestroyer: return m_effects->BuffDestroyer(*this, buffs);
    // UseOnUnit accepts null and still starts the timers and sends the message.
    case ImpactType::Delayer: return nullptr;
    default: return m_effects->TemporaryUnitParameterChanger(*this, buffs);
    }
}

void UserConsumable::UseOnUnit(IBattleController& battle, IUseConsumable* action, int viewId) {
    // Goes first, so that the active time is set before the action runs and before AnnounceUse
    // sends it.
    Begin(battle, IsAbility(EntityType()));
    PlaySound(m_entity->UseSound());
    if (action) action->Use(viewId);
    AnnounceUse();
}

void UserConsumable::UseOnShells(IBattleController& battle, int viewId) {
    // A player without ammunition stops here, before any timer starts; bots are let through.
    if (!m_owner->UnitBattle()->HasAmmo() && !m_owner->IsBot())
        return m_logger->Error("{}, has no ammo: {}", Name(), m_owner->Description());
    for (const auto& ammunition : m_owner->InstalledBattleConsumables().GetListBySlotType(EntityType::Ammunition)) {
        const auto action = m_effects->ConsumablesParameterChanger(*this, *ammunition);
        Begin(battle, EntityType() == EntityType::Consumable);
        action->Use(viewId);
    }
    PlaySound(m_entity->UseSound());
    AnnounceUse();
}

void UserConsumable::Begin(IBattleController& battle, bool isTimed) {
    const bool isPermanent = Type() == ConsumableType::VehicleChanger && ImpactType() == ImpactType::Permanent;
    m_activeTime = isPermanent ? Clamper(-1, -1, -1) : Parameters()[Setting::Duration];
    m_isUsed = true;
    if (!isTimed) return;
    // A duration of 10 makes the item active, and its cooldown waits until TimersUpdate has run
    // that down. A duration of 0 or -1 goes straight to the cooldown.
    if (m_activeTime.Max() > 0) {
        m_activeTime.Refresh();
        m_isActive = true;
    } else {
        StartCooldown();
    }
    battle.AddActiveAbility(*this);
}

// Shares the Cooldown setting itself, so running the timer also changes what Parameters() shows.
Clamper& UserConsumable::CooldownTimer() const {
    if (!m_cooldown) m_cooldown = m_parameters->Share(Setting::Cooldown);
    return *m_cooldown;
}

void UserConsumable::StartCooldown() {
    if (CooldownTimer().Max() <= 0) return;
    CooldownTimer().Refresh();
    // Set before the announcement, which sends this flag.
    m_isCooldown = true;
    AnnounceCooldown();
}

// Whoever hears of a cooldown may use the consumable again, which puts a new one in this one's place and ends this one, so
// nothing of it is read after an announcement.
bool UserConsumable::TimersUpdate() {
    if (m_isActive) m_activeTime -= Time::Delta();
    if (m_isActive && m_activeTime.Minimum()) {
        m_isActive = false;
        PlaySound(m_entity->EndingSound());
        // Read before StartCooldown, because its announcement may end this item and the return
        // then needs just the local. With a cooldown of 20 the method returns false and later
        // calls count it down; with 0 it returns true at once.
        const bool isCooling = CooldownTimer().Max() > 0;
        StartCooldown();
        return !isCooling;
    }
    if (m_isCooldown) CooldownTimer() -= Time::Delta();
    if (m_isCooldown && CooldownTimer().Minimum()) {
        // Cleared before the announcement, so the message carries false and a listener that asks
        // CanUse is not turned down for the old cooldown.
        m_isCooldown = false;
        AnnounceCooldown();
        return true;
    }
    return !m_isActive && !m_isCooldown;
}

void UserConsumable::Reset() {
    m_isActive = false;
    m_isCooldown = false;
    // A timer that has not been taken yet has nothing to reset.
    if (m_cooldown) m_cooldown->Reset();
    m_activeTime.Refresh();
}

void UserConsumable::Throw() const {
    if (m_onThrow) m_onThrow();
}

void UserConsumable::PlaySound(int soundId) const {
    // Bots make no sound, and neither does an item whose owner is gone, since TimersUpdate can
    // still get here.
    if (soundId != kNoSound && m_owner && !m_owner->IsBot()) KelGUI::Event(KelEvent::SoundRequestUI, {soundId});
}

// Needs an owner with a UnitBattle, which Use has checked. A weaponId of 0 in the message means
// that the owner has no current weapon.
void UserConsumable::AnnounceUse() {
    const IUnitWeapon* weapon = m_owner->CurrentWeapon();
    m_owner->UnitBattle()->Event(Message::ConsumableUsed,
                                 Pack(ConsumableUsedMessage{.consumableId = ID(),
                                                            .amount = Amount(),
                                                            .activeTime = m_activeTime.Max(),
                                                            .cooldown = Cooldown().Max(),
                                                            .entityType = EntityType(),
                                                            .isBot = m_owner->IsBot(),
                                                            .weaponId = weapon ? weapon->Parameters().BaseInfo().ID() : 0}));
}

void UserConsumable::AnnounceCooldown() const {
    // The timers outlive an owner that has been destroyed.
    if (m_owner) {
        m_senderCoolDown->Event(
            Message::ConsumableCooldownStatusChanged,
            ConsumableCooldownMessage{.consumableId = ID(), .ownerId = m_owner->PlayerID(), .isCoolingDown = m_isCooldown}
                .ToParameters());
    }
}

}  // namespace Orv
