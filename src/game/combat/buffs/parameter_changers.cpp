/*
 * Each changer holds what a consumable does and carries it out in `Use`. The unit changers hand
 * their buffs to a dispatcher and send a `StartBuff` event for each, while the ammunition changer
 * writes to its target directly and records what it added, so that `Revoke` can undo it. What has
 * to outlast `Use` runs as a routine that gets its own copy of the data.
 */
#include "game/combat/buffs/parameter_changers.h"

#include "game/combat/buffs/buff_start.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/components/i_routine_manager.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

namespace {

Routine CountDown(Clamper seconds) {
    // The clamper came by value, so counting it down leaves the caller's duration whole for the
    // next use.
    for (seconds.Refresh(); !seconds.Minimum(); seconds -= 1) co_await Seconds(1);
}

}  // namespace

TemporaryUnitParameterChanger::TemporaryUnitParameterChanger(Handle<IUnitBehaviour> victim, Handle<IUnitBehaviour> performer,
                                                             std::vector<UserBuff> buffs, IBuffDispatcher* dispatcher)
    : m_victim(std::move(victim)), m_performer(std::move(performer)), m_buffs(std::move(buffs)), m_buffDispatcher(dispatcher) {}

void TemporaryUnitParameterChanger::Use(int) {
    const bool isBotOfMine = m_performer->IsBot() && m_performer->IsMineForEvents();
    const int victim = m_victim->PlayerID();
    const int performer = m_performer->PlayerID();
    for (const auto& [data, level, isPremium] : m_buffs) {
        // The dispatcher may be null; the event below goes out either way.
        if (m_buffDispatcher) {
            m_buffDispatcher->AddBuff(m_victim->BuffController(), performer, performer, data->id, level, isPremium, false);
        }
        Dispatcher::Send(EventId::StartBuff,
                         BuffStart{.receiverId = victim,
                                   .performerId = performer,
                                   .performerUnitId = performer,
                                   .buffId = data->id,
                                   .level = level,
                                   .isPremium = isPremium},
                         isBotOfMine ? EventTargetType::ToAll : EventTargetType::ToOthers);
    }
}

ConsumablesParameterChanger::ConsumablesParameterChanger(const IConsumable& performer, Handle<IConsumableBattle> target,
                                                         Settings settings, std::vector<UserBuff> buffs,
                                                         IRoutineManager& routines)
    : m_target(std::move(target)),
      m_settings(std::move(settings)),
      m_buffs(std::move(buffs)),
      m_isShellChanger(performer.EntityType() == EntityType::Consumable && performer.Type() == ConsumableType::ShellChanger),
      m_routineManager(&routines) {}

void ConsumablesParameterChanger::Use(int) {
    if (!m_target) return Log::Error("Target == null");
    Settings& parameters = m_target->Parameters();
    for (const auto& [name, added] : m_settings) parameters.Set(name, Clamper(parameters[name]).Summ(*added));
    for (const UserBuff& buff : m_buffs) {
        // A buff the target already has is neither added nor recorded. If the target has A and the
        // changer brings A and B, only B is recorded, and `Revoke` leaves A alone.
        if (m_target->HasBuff(*buff.buffData)) continue;
        m_target->AddBuff(buff);
        m_addedBuffs.push_back(buff.buffData);
    }
    const float duration = m_settings[Setting::Duration].Max();
    if (m_isShellChanger && duration > 0) {
        // The copy is made after `m_addedBuffs` is filled, so it knows what to take back.
        m_routineManager->StartStaticRoutine(*m_target,
                                             RevokeLater(std::make_shared<ConsumablesParameterChanger>(*this), duration));
    }
}

void ConsumablesParameterChanger::Revoke() {
    if (!m_target) return Log::Error("Revokie() Target == null");
    for (const auto& [name, added] : m_settings) m_target->Parameters()[name].Subtract(*added);
    // The exchange empties the record, so a second call removes no buffs. The attributes above are
    // subtracted on each call, so call this once for each `Use`.
    for (const BuffData* buff : std::exchange(m_addedBuffs, {})) m_target->RemoveBuff(*buff);
}

// Static, with the changer passed by value, so that the coroutine itself shares ownership until
// the wait is over.
Routine ConsumablesParameterChanger::RevokeLater(std::shared_ptr<ConsumablesParameterChanger> changer, float seconds) {
    co_await Seconds(seconds);
    changer->Revoke();
}

BuffDestroyer::BuffDestroyer(Handle<IUnitBehaviour> unit, const Settings& settings, IRoutineManager& routines)
    : m_unit(std::move(unit)), m_duration(settings[Setting::Duration]), m_routineManager(&routines) {}

void BuffDestroyer::Use(int) {
    // A use during a running countdown neither restarts nor extends it.
    if (!IsActive()) m_timer = m_routineManager->StartStaticRoutine(*m_unit, CountDown(m_duration));
}

}  // namespace Orv
