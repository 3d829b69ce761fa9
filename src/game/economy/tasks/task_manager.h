#pragma once

#include "game/contracts/economy/i_task_manager.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class ILogger;
class IProfile;
class IStore;

/// Shows the profile's daily tasks to the screens, and takes `TaskUpdate` [slot] to the server.
class TaskManager final : public MonoSenderBase, public ITaskManager, public virtual ISubscriber {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    const std::vector<std::shared_ptr<ITask>>& ActiveTasks() const override;
    int UpdateTime() const override;
    Clamper FreeReplace() const override;

private:
    void OnFirstFrame() override;
    void RequestUpdate(int slot);

    Container* m_services = nullptr;
    IProfile* m_profile = nullptr;
    IStore* m_store = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
