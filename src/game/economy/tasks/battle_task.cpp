/*
 * Matches battle events against one task and keeps a local count and status for it. An event must
 * first be of the type that the task's action listens for, then pass the finer test in Counts,
 * before it adds one. Distance takes its own path through UpdateMove.
 */
#include "game/economy/tasks/battle_task.h"

#include "game/contracts/profile/consumables.h"

namespace Orv {

// The progress is read from the member, since the parameter has already been moved from; m_task
// must therefore stay declared before m_progress.
BattleTask::BattleTask(std::shared_ptr<ITask> task) : m_task(std::move(task)), m_progress(m_task->Progress()) {}

BattleEventType BattleTask::EventType() const {
    switch (m_task->Action()) {
    case TaskAction::WinCapture: return BattleEventType::Capture;
    case TaskAction::WinNotDie: return BattleEventType::Death;
    case TaskAction::ShootGold:
    case TaskAction::ShootSilver: return BattleEventType::Shot;
    case TaskAction::HitGold:
    case TaskAction::HitSilver:
    case TaskAction::DebuffEnemy: return BattleEventType::Hit;
    case TaskAction::Kill: return BattleEventType::Kill;
    case TaskAction::UseConsumable: return BattleEventType::UseConsumable;
    case TaskAction::Reveal: return BattleEventType::Detection;
    default: return BattleEventType::None;
    }
}

bool BattleTask::UpdateProgress(const BattleEvent& event, const Consumables& installed) {
    if (event.type != EventType()) return false;
    // A death is the one event this action listens for, and it fails the task at once without
    // touching the count.
    if (m_task->Action() == TaskAction::WinNotDie) {
        m_status = Status::Failed;
        return true;
    }
    if (!Counts(event, installed)) return false;
    SetProgress(m_progress.Current() + 1);
    return true;
}

bool BattleTask::Counts(const BattleEvent& event, const Consumables& installed) const {
    const int consumableId = event.data["consumableId"].AsInt(-1);
    const auto used = installed.GetByID(consumableId);
    switch (m_task->Action()) {
    case TaskAction::ShootGold:
    case TaskAction::HitGold: return used && used->IsGolden();
    case TaskAction::ShootSilver:
    case TaskAction::HitSilver: return used && !used->IsGolden();
    // The consumable need not be among the installed ones here; an id and at least one debuff are
    // enough.
    case TaskAction::DebuffEnemy: return consumableId >= 0 && event.data["debuffs"].Size() > 0;
    case TaskAction::UseConsumable: return used && used->EntityType() == EntityType::Consumable;
    case TaskAction::WinCapture:
    case TaskAction::Kill:
    case TaskAction::Reveal: return true;
    default: return false;
    }
}

bool BattleTask::UpdateMove(float odometer) {
    // The odometer holds the whole distance of the battle, so it is added to the task's starting
    // progress and not to the running copy. From 300, readings of 50 and then 120 give 350 and
    // 420, not 470.
    SetProgress(m_task->Progress().Current() + odometer);
    return m_progress.Peaked();
}

void BattleTask::SetProgress(float progress) {
    m_progress.Set(progress, false);
    if (m_progress.Peaked()) m_status = Status::Completed;
}

}  // namespace Orv
