#pragma once

#include "game/economy/stores/sub_store.h"

namespace Orv {

class ITaskManager;

/// Takes `TaskUpdate` [slot] to the server. The outcome comes back as a change of the profile.
class StoreTasks final : public SubStore {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    ITaskManager* m_taskManager = nullptr;
};

}  // namespace Orv
