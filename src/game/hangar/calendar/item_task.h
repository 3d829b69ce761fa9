#pragma once

#include <memory>
#include <optional>

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class ITaskManager;
class Task;

/// What a daily task's card is set up with.
struct TaskCardSetup {
    std::shared_ptr<Task> task;
    std::optional<bool> isLive;  ///< False among a battle's results; a card without it is live.
};

/// The card of a daily task. Its setup is [task], or [task, false] among a battle's results, where it can only be collected.
class ItemTask final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    /// Gives the keys' focus to the Collect of a task whose reward waits, which is what Enter then takes; false when none waits.
    bool FocusReward() const;
    /// The same for the first of a list of cards whose reward waits.
    static bool FocusFirstReward(const OrderedMap<int, Handle<KelController>>& cards);

private:
    void OnStart() override;
    void OnSetup(const KelParams& param) override;
    void OnViewClose() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    void Fill() const;
    void ShowHeading() const;
    void ShowConditions() const;
    void ShowRewards() const;
    void UpdateActionButton() const;

    ITaskManager* m_taskManager = nullptr;
    Handle<SceneObject> m_hgroup2;  ///< The button's price.
    Handle<KelView> m_gates;        ///< They hide the card while it changes.
    Handle<BKController> m_actionButton;
    std::shared_ptr<Task> m_content;
    bool m_resultMode = false;
};

}  // namespace Orv
