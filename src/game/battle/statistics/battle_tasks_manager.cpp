/*
 * Moves the active battle tasks forward from two sources: battle events sent by the queue, and the
 * odometer of the current unit, read in the late frame. Both paths set m_sendEvent, which the late
 * frame turns into one message. A decided task leaves m_running, while m_activeTasks goes on
 * owning it, so the raw pointers in m_running stay valid.
 */
#include "game/battle/statistics/battle_tasks_manager.h"

#include "engine/inject/container.h"
#include "game/battle/statistics/battle_event_message.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_battle_event_queue.h"
#include "game/contracts/economy/i_task_manager.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/economy/tasks/battle_task.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

bool AsksForDistance(const BattleTask* task) {
    return task->Task().Action() == TaskAction::Move;
}

bool IsDecided(const BattleTask* task) {
    return task->Status() != Status::InProgress;
}

std::string ProgressLine(const BattleTask& task) {
    return fmt::format("Active task {} updated, progress {}/{}", task.Task().Action(), task.Progress().Current(),
                       task.Progress().Max());
}

}  // namespace

void BattleTasksManager::Inject(Container& services) {
    services.Fill(m_taskManager, m_eventQueue, m_mainData, m_battleController);
    m_logger = &services.Get<ILogger>("battle");
}

void BattleTasksManager::OnFirstFrame() {
    m_eventQueue->AddSubscriber(*this);
    for (const auto& task : m_taskManager->ActiveTasks()) {
        if (task->Status() != Status::InProgress) continue;
        auto tracker = std::make_shared<BattleTask>(task);
        // The raw pointer is taken before the move, which leaves the tracker empty.
        m_running.push_back(tracker.get());
        m_activeTasks.push_back(std::move(tracker));
    }
}

void BattleTasksManager::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::BattleEvent) OnBattleEvent(*Unpack<BattleEventMessage>(parameters).event);
}

void BattleTasksManager::OnBattleEvent(const BattleEvent& event) {
    if (m_logger->IsVerboseEnabled()) {
        m_logger->Verbose("{}, unit {}, type '{}', parameter '{}', {}", event.time, event.unitId, event.type, event.parameter,
                          event.data.Dump());
    }
    // A negative id is never looked up. An event without a unit ends here, so it changes neither
    // the tasks nor the distance.
    IUnitBattle* unit = event.unitId < 0 ? nullptr : m_mainData->GetUnitBattle(event.unitId);
    if (!unit) return;
    for (BattleTask* task : m_running) {
        if (!task->UpdateProgress(event, unit->InstalledConsumables())) continue;
        m_logger->Log("{}", ProgressLine(*task));
        m_sendEvent = true;
    }
    // Erased after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(m_running, IsDecided);
    if (event.type != BattleEventType::Death) return;
    // The distance so far becomes the base for the next unit's odometer: after 300 in the lost
    // unit, a reading of 50 gives 350.
    m_lastOdometr = m_odometr;
    m_logger->Verbose("Update last odometr to {}", m_lastOdometr);
}

void BattleTasksManager::OnLateFrame() {
    // The odometer comes before the flag is read, so a step made now is announced in the same
    // frame.
    if (std::ranges::any_of(m_running, AsksForDistance)) FollowOdometer();
    if (!std::exchange(m_sendEvent, false)) return;
    m_logger->Verbose("Send event DailyTasksUpdated");
    Event(Message::DailyTasksUpdated);
}

void BattleTasksManager::FollowOdometer() {
    const IUnitBehaviour* unit = m_battleController->CurrentUnit();
    if (!unit) return;
    const float distance = m_lastOdometr + unit->Odometer();
    // The comparison is with the last recorded distance, so small moves add up: after 120, a
    // reading of 120.6 waits and 121 passes.
    if (std::abs(distance - m_odometr) < 1) return;
    m_odometr = distance;
    for (BattleTask* task : m_running) {
        if (!AsksForDistance(task)) continue;
        task->UpdateMove(m_odometr);
        m_logger->Verbose("{}", ProgressLine(*task));
    }
    std::erase_if(m_running, IsDecided);
    m_sendEvent = true;
}

}  // namespace Orv
