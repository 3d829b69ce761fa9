/*
 * Turns messages and battle events into changes of the vehicle's state. Reaction unpacks the
 * messages it knows: buttons lead to cruise control or consumable use, axes to drive values, and
 * hit point changes are repacked as hits for the UI and the vehicle's own subscribers. The buff
 * handlers work through a buff dispatcher that may be absent, and where an event names a receiver
 * they first compare it with this vehicle's player ID. They share the installed consumables with
 * ConsumableUse, because a newly added buff can reset a consumable that is active.
 */
#include "game/combat/aiming/i_aiming_behaviour.h"
#include "game/combat/aiming/vehicle_marker.h"
#include "game/combat/buffs/battle_buff.h"
#include "game/combat/buffs/buff_block.h"
#include "game/combat/buffs/buff_start.h"
#include "game/combat/buffs/buff_stop.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/game_data/buff_data.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/messages/death_message.h"
#include "game/contracts/messages/hp_changed_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/player_disconnected.h"
#include "game/contracts/social/analytic_reports.h"
#include "game/contracts/social/appmetrica_event.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/vehicles/vehicle_controller.h"

namespace Orv {
namespace {

/// The consumable slot of each slot button.
constexpr std::pair<ButtonKey, int> kSlotOfKey[] = {
    {ButtonKey::Slot_1, 8}, {ButtonKey::Slot_2, 9}, {ButtonKey::Slot_3, 2}, {ButtonKey::Slot_4, 3}, {ButtonKey::Slot_5, 4}};
/// Pulling the stick back further than this ends cruise control.
constexpr float kCruiseControlBrake = -0.9f;

}  // namespace

// Messages without a case are dropped, so a new subscription has no effect here until its message
// gets a case.
void VehicleController::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Button: {
        const auto button = Unpack<ButtonMessage>(parameters);
        return OnButton(button.key, button.mode);
    }
    case Message::Axis: {
        const auto axis = Unpack<AxisMessage>(parameters);
        return OnAxis(axis.axis, axis.value, parameters);
    }
    case Message::SettingsChanged: {
        const auto announcement = SettingAnnouncement::FromParameters(parameters);
        if (announcement.setting == GameSettingsParameter::BackingReverse) m_backInverse = announcement.value.Get<bool>();
        return;
    }
    // The dead flag shuts off button actions and makes a later Explode return without its effect.
    // The settings are then rebuilt from the unit.
    case Message::PrepareToEndBattle: SetIsDead(true); return InitSettings();
    case Message::HPChanged: return OnHitPointsChanged(parameters);
    // A death without a known attacker is passed on with -1 as the attacker's ID.
    case Message::Death: return Death(Unpack<DeathMessage>(parameters).attackerId.value_or(-1));
    default: return;
    }
}

// The fire flag is updated before the dead check, so releasing the button still clears it after
// death. Cruise control and consumables respond only to the Down mode, and only while the vehicle
// is alive.
void VehicleController::OnButton(ButtonKey key, ButtonMode mode) {
    m_logger->Log(*this, "receive {0} {1}", key, mode);
    if (key == ButtonKey::Fire1) m_fireButtonPressed = mode != ButtonMode::Up;
    if (mode != ButtonMode::Down || m_isDead) return;
    if (key == ButtonKey::CruiseControl) return SetCruiseControl(!m_cruiseControl);
    for (const auto& [slotKey, slot] : kSlotOfKey) {
        if (key == slotKey) ConsumableUse(slot);
    }
}

// Stores the two drive axes, then hands the untouched parameters to the aiming behaviour, which
// therefore also receives axes that are not stored here.
void VehicleController::OnAxis(Axis axis, float value, const Parameters& parameters) {
    if (axis == Axis::Horizontal) m_xAxis = value;
    if (axis == Axis::Vertical) {
        m_yAxis = value;
        // With the limit at -0.9, a pull to -0.95 ends cruise control, while -0.9 itself or -0.5
        // leaves it on.
        if (value < kCruiseControlBrake && m_cruiseControl) SetCruiseControl(false);
    }
    if (m_aimingBehaviour) m_aimingBehaviour->Reaction(Message::Axis, parameters);
}

void VehicleController::OnHitPointsChanged(const Parameters& parameters) {
    const auto change = Unpack<HPChangedMessage>(parameters);
    // A change that carries no position borrows the last hit point, so the hit message has a
    // position in either case.
    const Parameters hit = UnitHitMessage{.unit = this,
                                          .damage = change.delta,
                                          .attackerId = change.attackerId,
                                          .position = change.position.value_or(m_lastHitPoint),
                                          .health = change.health,
                                          .isHit = change.isHit,
                                          .changeTime = change.changeTime}
                               .ToParameters();
    m_ui->Reaction(Message::Hit, hit);
    Event(Message::Hit, hit);
}

// Uses the consumable in a slot in three steps: find it, check the clan condition, then report and
// use it. A failure in the first two steps logs a warning and ends the call before anything is
// reported.
void VehicleController::ConsumableUse(int slotID) {
    const auto consumable = m_installedBattleConsumables.GetBySlot(slotID);
    // A dynamic_cast of null gives null, so an empty slot and a consumable that cannot be used in
    // battle both end in the warning below.
    auto* battleConsumable = dynamic_cast<IConsumableBattle*>(consumable.get());
    if (!battleConsumable) return m_logger->Warning(*this, "UserConsumable in slot {0} not found! ", slotID);
    if (const auto objection = ClanObjection(*battleConsumable))
        return m_logger->Warning(*this, "UserConsumable in slot {0}: can't use clan consumable {1}", slotID, *objection);
    const ConsumableUseReport use{.unitName = UnitBattle() ? UnitBattle()->Name() : Name(),
                                  .consumableId = battleConsumable->ID(),
                                  .consumableName = battleConsumable->Name()};
    // The report is sent before Use runs, so it records the attempt whatever comes of it.
    Dispatcher::Send(EventId::UniversalAnalyticEvent, use);
    battleConsumable->Use(*m_battleController, m_buffDispatcher, -1);
}

// Returns the reason why the consumable is refused, or nullopt when it may be used. Consumables
// that are not for clans only pass at once. The clan is tested for null before its maintenance is
// read.
std::optional<std::string_view> VehicleController::ClanObjection(const IConsumableBattle& consumable) const {
    if (!consumable.Consumable().isClansOnly) return std::nullopt;
    if (!m_profile->Clan()) return "without clan!";
    if (!m_profile->Clan()->IsMaintenanceActive()) return "without active maintenance! ";
    return std::nullopt;
}

// Adds a buff meant for this vehicle, then applies its side effects on cruise control and the
// active consumables. An unknown buff ID is logged and changes nothing.
void VehicleController::OnBuffStart(const BuffStart& start) {
    if (start.receiverId != PlayerID() || !m_buffDispatcher) return;
    // An event that leaves the flag out counts as fake.
    const bool fake = start.isFake.value_or(true);
    const BuffData* buff = m_dataContainer->FindBuff(start.buffId);
    if (!buff) return m_logger->Error(*this, "OnBuffStart: got unknown buff {0}", start.buffId);
    IBuffController* buffs = m_buffController.get();
    // A performer unit ID of -1 means that no unit is given, which selects the overload without
    // that argument.
    const bool added = start.performerUnitId == -1
                           ? m_buffDispatcher->AddBuff(buffs, start.performerId, start.buffId, start.level, start.isPremium, fake)
                           : m_buffDispatcher->AddBuff(buffs, start.performerId, start.performerUnitId, start.buffId, start.level,
                                                       start.isPremium, fake);
    // A buff that the dispatcher did not add must not end cruise control or reset consumables.
    if (!added) return;
    if (start.buffId == kCruiseControlBreakerBuff) SetCruiseControl(false);
    for (const auto& consumable : m_installedBattleConsumables.GetBattleList()) {
        if (!consumable->IsActive()) continue;
        const auto& data = consumable->Consumable();
        // Buffs are compared by address, not by ID, so a match needs the consumable's lists to
        // hold the same BuffData object that FindBuff returned.
        if ((std::ranges::find(data.blockBuffs, buff) != std::ranges::end(data.blockBuffs)) ||
            (std::ranges::find(data.destroyBuffs, buff) != std::ranges::end(data.destroyBuffs)))
            consumable->Reset();
    }
}

void VehicleController::OnBuffStop(const BuffStop& stop) {
    if (stop.receiverId == PlayerID() && m_buffDispatcher) m_buffDispatcher->RemoveBuff(m_buffController.get(), stop.buffId);
}

// Blocks or unblocks a set of buffs. An event that does not say which of the two it wants is
// ignored, and unknown IDs are skipped while the rest still apply.
void VehicleController::OnBlockBuffs(const BuffBlock& blocker) {
    if (blocker.receiverId != PlayerID() || !blocker.isBlocking) return;
    const bool block = *blocker.isBlocking;
    for (const int id : blocker.buffIds) {
        const BuffData* buff = m_dataContainer->FindBuff(id);
        if (!buff) continue;
        // Keeps the list free of duplicates: blocking IDs 5, 5 and 7 adds two entries, provided
        // that all are known and not yet blocked.
        const bool present = (std::ranges::find(m_blockedBuffs, buff) != std::ranges::end(m_blockedBuffs));
        if (block && !present) m_blockedBuffs.push_back(buff);
        if (!block) std::erase(m_blockedBuffs, buff);
    }
}

// Takes off the buffs on this vehicle whose performer has left. Identify gives a vehicle that is
// not a bot its owner's actor number as player ID, so performer and actor can be compared
// directly.
void VehicleController::OnPlayerDisconnected(const PlayerDisconnected& gone) {
    if (!m_buffDispatcher) return;
    for (const auto& buff : m_buffDispatcher->GetActiveBattleBuffsByVehile(PlayerID())) {
        if (buff->PerformerID() == gone.actor) m_buffDispatcher->RemoveBuff(m_buffController.get(), buff->ID());
    }
}

// A repeat of the current status returns at once, so neither the marker nor the UI hears of it.
// The UI is told only when the mark comes from the local side, as byMe states.
void VehicleController::SetMarkedStatus(bool marked, bool byMe) {
    if (marked == m_isMarked) return;
    if (m_vehicleMarker) {
        m_logger->Log(*this, "Set marked {0}", marked);
        m_vehicleMarker->SetMarkedStatus(marked);
        m_isMarked = marked;
    }
    if (byMe) m_ui->Reaction(Message::UnitAimed, {marked});
}

}  // namespace Orv
