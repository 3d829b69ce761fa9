/*
 * Fills the soldier's set of battle consumables and carries out their use. InitConsumables puts
 * work copies of the hangar's items into slots and applies the equipment at once. In battle,
 * UseConsumable checks the soldier's state and publishes a signal with id, slot and view id;
 * ChooseConsumableAndUse takes the same three and sends throwables to a throw routine and others
 * without a cast time straight to ConsumableUse. There ammunition goes into the weapon, while
 * other kinds are reported and then used. The current slot is shared state that keeps the same
 * slot from being requested again.
 */
#include "engine/inject/container.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/i_battle_tutorial.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/analytic_reports.h"
#include "game/contracts/social/appmetrica_event.h"
#include "game/contracts/soldiers/throwable_events.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/unit/soldier_controller.h"

namespace Orv {
namespace {

constexpr int kTutorialAmmunition = 100000;  ///< Rounds of each kind the first battle gives.
// The numbers are consumable ids, not slots: Slot_0 uses consumable 8, whatever slot it lies in.
constexpr std::pair<ButtonKey, int> kConsumableOfKey[] = {{ButtonKey::Slot_0, 8}, {ButtonKey::Slot_1, 9}, {ButtonKey::Slot_2, 2}};

// Null for an unknown id as well as for a kind that yields no work copy, so callers check the
// result once.
std::shared_ptr<IConsumableBattle> WorkConsumable(IMainData& catalogue, int id) {
    IConsumableEntity* kind = catalogue.GetConsumableByID(id);
    return kind ? kind->GetWorkConsumable() : nullptr;
}

}  // namespace

void SoldierController::InitConsumables(const Consumables& hangarConsumables) {
    m_installedBattleConsumables.Clear();
    for (const auto& owned : hangarConsumables.GetList()) {
        if (auto work = WorkConsumable(*m_mainData, owned->ID()))
            m_installedBattleConsumables.AddBySlot(owned->SlotID(), std::move(work));
    }
    // The gifts must be in before the next two calls, so that Init covers them and equipment among
    // them is applied with the rest.
    if (IsMine() && Rooms().OfflineMode()) AddTutorialConsumables();
    m_installedBattleConsumables.Init(this);
    UseConsumablesByType(EntityType::Equipment);
}

void SoldierController::AddTutorialConsumables() {
    // The tutorial service is optional; without it the set stays as the hangar filled it.
    const auto* tutorial = m_services->TryGet<IBattleTutorial>();
    if (!tutorial) return;
    for (const int id : tutorial->ConsumableIds()) {
        auto work = WorkConsumable(*m_mainData, id);
        if (!work) continue;
        if (work->EntityType() == EntityType::Ammunition) work->ChangeAmount(kTutorialAmmunition, true);
        // The slot is worked out first because the next line moves the work copy away.
        const int slot = m_mainData->GetSlotByType(work->EntityType(), 0);
        m_installedBattleConsumables.AddBySlot(slot, std::move(work));
    }
}

void SoldierController::UseConsumablesByType(EntityType slotType) {
    for (const auto& consumable : m_installedBattleConsumables.GetListBySlotType(slotType)) {
        // Caught per item, so that one that fails is logged and the rest of the equipment still
        // takes effect.
        try {
            consumable->Use(*m_battleController, m_buffDispatcher, -1);
        } catch (const std::exception& failure) {
            Log::Error("Error while try use consumable {0} {1}", slotType, consumable->Name());
            Log::Exception(failure);
        }
    }
}

void SoldierController::UseConsumable(IConsumableBattle& consumable) {
    // Goes by way of the slot, so a direct request meets the same checks as a button press.
    UseConsumable(m_installedBattleConsumables.GetSlotByConsumable(consumable), ButtonMode::Down);
}

void SoldierController::UseConsumable(int slot, ButtonMode mode) {
    if (!CheckStatus() || mode != ButtonMode::Down || m_isUpperAnimationRunning || slot == m_currentConsumableSlot ||
        WeaponIsBusy())
        return;
    const auto consumable = m_installedBattleConsumables.GetBySlot(slot);
    if (!consumable || IsThrowableCooling(slot, consumable->ID())) return;
    // Taken before the signal goes out: if a listener clears the slot while it is being published,
    // a later assignment would block the slot again.
    m_currentConsumableSlot = slot;
    // The view id is allocated after all the checks, so a refused press uses none up.
    m_messageBroker.Publish(UseConsumableSignal{consumable->ID(), slot, Rooms().Objects().AllocateViewId()});
}

void SoldierController::ChooseConsumableAndUse(int consumableId, int slot, int viewId) {
    m_currentConsumableViewId = viewId;
    m_isFiring = false;
    if (slot == m_mainData->GetSlotByType(EntityType::Tactics, 0) || slot == m_mainData->GetSlotByType(EntityType::Offense, 0)) {
        return OnThrowableSelected(consumableId);
    }
    const IConsumableEntity* kind = m_mainData->GetConsumableByID(consumableId);
    // A kind with a cast time is not used here and its slot stays current, so UseConsumable
    // refuses that slot until something clears it.
    if (kind && kind->HasCastTime()) return;
    m_currentConsumableSlot = -1;
    ConsumableUse(consumableId);
}

void SoldierController::OnThrowableSelected(int consumableId) {
    ConsumableUse(consumableId);
    Dispatcher::Send(EventId::ThrowableMode, ThrowableMode{.isOn = true, .isMine = IsMine(), .playerId = PlayerID()});
    // One throw runs at a time; a choice made during it is used and announced, but starts no
    // second routine.
    if (!m_throwing.IsRunning()) m_throwing = Start(ThrowRoutine(consumableId));
}

void SoldierController::OnSlotButton(ButtonKey key, ButtonMode mode) {
    m_logger->Log(*this, "mode {0} {1}", mode, m_isDead);
    if (mode != ButtonMode::Down || m_isDead) return;
    for (const auto& [slotKey, consumableId] : kConsumableOfKey) {
        if (key == slotKey) ConsumableUse(consumableId);
    }
}

void SoldierController::ConsumableUse(int consumableId) {
    m_logger->Log(*this, "use {0}", consumableId);
    // The member is set even when the result is null, so after an unknown id CurrentConsumable
    // returns null rather than the previous item.
    const auto consumable = m_currentConsumable = WorkConsumable(*m_mainData, consumableId);
    if (!consumable) return m_logger->Warning(*this, "UserConsumable with id {} not found! ", consumableId);
    consumable->SetOwner(this);
    // Stored ahead of the clan check, so GetWorkConsumable finds a refused item too.
    m_workConsumables.Set(consumableId, consumable);
    if (const auto objection = ClanObjection(*consumable)) {
        return m_logger->Warning(*this, "UserConsumable with id {}: can't use clan consumable {}", consumableId, *objection);
    }
    if (consumable->EntityType() == EntityType::Ammunition) {
        m_currentWeapon->SetCurrentConsumable(consumable, false);
        // Read after the loading, so that the soldier's damage follows whatever the new ammunition
        // made of the weapon's figure. Ammunition ends here, without a report or a call of Use.
        return Settings()[Setting::Damage].Set(m_currentWeapon->Parameters()[Setting::Damage].Current(), true);
    }
    const ConsumableUseReport use{.unitName = UnitBattle() ? UnitBattle()->Name() : Name(),
                                  .consumableId = consumableId,
                                  .consumableName = consumable->Name()};
    Dispatcher::Send(EventId::UniversalAnalyticEvent, use);
    consumable->Use(*m_battleController, m_buffDispatcher, m_currentConsumableViewId);
}

// Gives the reason for a refusal, or nothing when the item may be used. The clan is tested before
// its maintenance because a player may have none. The texts are literals, so the returned view
// stays valid.
std::optional<std::string_view> SoldierController::ClanObjection(const IConsumableBattle& consumable) const {
    if (!consumable.Consumable().isClansOnly) return std::nullopt;
    if (!m_profile->Clan()) return "without clan!";
    if (!m_profile->Clan()->IsMaintenanceActive()) return "without active maintenance! ";
    return std::nullopt;
}

}  // namespace Orv
