#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ScrollView;
}

namespace Orv {

class ITaskManager;

/// Three tabs: the days of the daily bonus, the daily tasks, which are collected, replaced and renewed here, and the daily
/// reward chain.
class WndCalendar final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    void OnViewClose() override;

    void AddDays();
    void ShowTimeLeft() const;
    void OnTaskButton(int slot);
    void RequestUpdate();
    void RefreshCards();

    ITaskManager* m_taskManager = nullptr;
    Handle<BKController> m_btnTasks;
    Handle<BKController> m_contCalendar;
    Handle<BKController> m_contTasks;
    Handle<BKController> m_contButtons;
    Handle<BKController> m_contChain;
    Handle<ScrollView> m_sRectDaily;
    Handle<SceneObject> m_tasksParent;

    Handle<KelController> m_today;
    OrderedMap<int, Handle<KelController>> m_taskCards;  ///< By slot.
    std::optional<int> m_pressedSlot;
    std::optional<int> m_updatingNow;  ///< The slot that the server was asked about.
};

}  // namespace Orv
