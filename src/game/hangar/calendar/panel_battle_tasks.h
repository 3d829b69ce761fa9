/*
 * Declares a panel with at most one card per slot, since the slot is the key of its map, and a
 * task manager pointer that stays null until it is set.
 */
#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class ITaskManager;

/// The daily tasks among a battle's results.
class PanelBattleTasks final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override;
    void OnSwitchedOn() override;
    void FocusReward();

    ITaskManager* m_taskManager = nullptr;
    Handle<SceneObject> m_tasksParent;
    OrderedMap<int, Handle<KelController>> m_cards;  ///< By slot.
};

}  // namespace Orv
