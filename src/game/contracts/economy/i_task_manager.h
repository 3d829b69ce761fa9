#pragma once

#include "game/contracts/economy/task.h"

namespace Orv {

/// The player's daily tasks.
class ITaskManager : public virtual Object {
public:
    virtual const std::vector<std::shared_ptr<ITask>>& ActiveTasks() const = 0;
    /// Seconds until the next day's tasks are dealt.
    virtual int UpdateTime() const = 0;
    /// The free replacements that are left, of those that a day gives.
    virtual Clamper FreeReplace() const = 0;

    /// Null for a slot that holds none.
    std::shared_ptr<ITask> TaskInSlot(int slot) const {
        const auto found = std::ranges::find(ActiveTasks(), slot, &ITask::Slot);
        return found == ActiveTasks().end() ? nullptr : *found;
    }

    /// What it costs to collect, replace or renew the task; none when that is free.
    std::optional<CurrencyValue> UpdatePrice(const ITask& task) const {
        if (task.Status() == Status::Awarded) return task.RefreshPrice();
        if (task.Status() == Status::Completed || FreeReplace().Current() > 0) return std::nullopt;
        return task.ReplacePrice();
    }
};

}  // namespace Orv
