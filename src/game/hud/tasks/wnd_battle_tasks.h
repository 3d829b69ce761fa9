#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class Task;

/// Lists the day's tasks as they stood when it opened.
class WndBattleTasks final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void AddLine(const Task& task);

    Handle<SceneObject> m_itemsParent;
};

}  // namespace Orv
