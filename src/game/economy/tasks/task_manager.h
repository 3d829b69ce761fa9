#pragma once

#include "engine/scene/component.h"
#include "game/contracts/economy/i_task_manager.h"

namespace Orv {

class ServerClock;

struct ServerOptions;

class IProfile;

/// Shows the profile's daily tasks to the screens and the store.
class TaskManager final : public Component, public ITaskManager {
public:
    void Inject(Container& services) override;

    const std::vector<std::shared_ptr<ITask>>& ActiveTasks() const override;
    int UpdateTime() const override;
    Clamper FreeReplace() const override;

private:
    IProfile* m_profile = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
    const ServerClock* m_serverClock = nullptr;
};

}  // namespace Orv
