#pragma once

#include "game/contracts/economy/task.h"

namespace Orv {

/// A daily task, as far as it has come in the running battle.
class IBattleTask : public virtual Object {
public:
    virtual const ITask& Task() const = 0;
    virtual const Clamper& Progress() const = 0;
    virtual Orv::Status Status() const = 0;
};

/// Follows the player's daily tasks through a battle.
class IBattleTasksManager : public virtual Object {
public:
    /// Those that were in progress when the battle began.
    virtual const std::vector<std::shared_ptr<IBattleTask>>& ActiveTasks() const = 0;
};

}  // namespace Orv
