#pragma once

#include "game/contracts/battle/battle_event.h"
#include "game/contracts/economy/i_battle_tasks_manager.h"

namespace Orv {

class Consumables;

/// Counts one task through a battle, on a copy of its progress: only the server changes the task itself.
class BattleTask final : public IBattleTask {
public:
    explicit BattleTask(std::shared_ptr<ITask> task);

    const ITask& Task() const override { return *m_task; }
    const Clamper& Progress() const override { return m_progress; }
    Orv::Status Status() const override { return m_status; }
    /// The kind of event that concerns it.
    BattleEventType EventType() const;

    /// Whether the event changed it. `installed` is what the event's unit carries, where the event's consumable is looked up.
    bool UpdateProgress(const BattleEvent& event, const Consumables& installed);
    /// Takes the metres covered in this battle, and tells whether they are enough.
    bool UpdateMove(float odometer);

private:
    bool Counts(const BattleEvent& event, const Consumables& installed) const;
    void SetProgress(float progress);

    std::shared_ptr<ITask> m_task;
    Clamper m_progress;
    Orv::Status m_status = Orv::Status::InProgress;
};

}  // namespace Orv
