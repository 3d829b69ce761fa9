#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class ITaskManager;
class Task;

/// Lists the day's tasks in a battle, as the task manager holds them when the window opens.
class WndBattleTasks final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void AddLine(const Task& task);

    Handle<SceneObject> m_itemsParent;
    ITaskManager* m_taskManager = nullptr;
    std::vector<std::shared_ptr<Task>> m_contentTasks;
};

}  // namespace Orv
