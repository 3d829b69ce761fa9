#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IBattleTasksManager;
class Task;

/// Lists the day's tasks; in a battle, as far as the battle has taken them, and they move while it is open.
class WndBattleTasks final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    /// A line and the task that it shows.
    struct Line {
        Handle<KelController> item;
        std::shared_ptr<const Task> task;
    };

    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void AddLine(std::shared_ptr<const Task> task);
    /// The battle's count where the battle follows the task, else the stored one.
    const Clamper& ProgressOf(const Task& task) const;
    void ShowProgress(const Line& line) const;

    Handle<SceneObject> m_itemsParent;
    IBattleTasksManager* m_battleTasks = nullptr;
    std::vector<Line> m_lines;
};

}  // namespace Orv
