#pragma once

#include "engine/scene/routine.h"
#include "game/ui_layer/screens/bk_controller.h"
#include "game/ui_layer/tools/lifted_controls.h"

namespace Engine {
class Resources;
}

namespace Orv {

struct TutorialTaskMessage;

class IBattleController;

/// The coach of the first battle: the step's text beside the coach's picture, then the task line with the skip button, over an
/// optional dark backdrop. The HUD element of the step is lifted above the backdrop into a shine frame, and put back when the
/// step moves on.
class WndBattleTutorialTask final : public BKController {
public:
    static constexpr int kSkipButton = 100;
    static constexpr int kTaskPanelIndex = 10;
    static constexpr float kShineWait = 1;     ///< Seconds before the step's element is lit.
    static constexpr float kShineMargin = 50;  ///< Units around the element.
    static constexpr int kSecondShootElement = 5;
    static constexpr int kMapPanelElement = 101;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    void Clear();
    int CurrentTask() const { return m_currentTask; }
    const LiftedControls& Lifted() const { return m_lifted; }

private:
    void Init() override;
    void OnSetup(const KelParams& param) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    void ActivateTask(const TutorialTaskMessage& task);
    void ShowTask(const TutorialTaskMessage& task);
    Routine ShineDelay(int elementID, std::string panel);
    void FitShine(const BKController& element);
    void ShowAdditionalPanel(const std::string& panel, int id);
    void DestroyPanel();
    void MoveSkipButtonUnder(const std::string& widget);
    bool SkipsShine(const BKController& element) const;

    Handle<BKController> m_completeNotify;
    Handle<BKController> m_skipButton;
    Handle<BKController> m_taskPanel;
    Handle<SceneObject> m_dark;
    Handle<SceneObject> m_panelPlacement;
    Handle<RectTransform> m_skipButtonParent;
    Handle<RectTransform> m_shine;
    Handle<RectTransform> m_shineForSecondShoot;
    int m_stepSkipButtonShow = kNone;
    int m_stepCompleteSound = kNone;
    int m_currentTask = kNone;
    Handle<SceneObject> m_currentPanel;
    LiftedControls m_lifted;
    bool m_waitForShine = false;
    bool m_skipShown = false;
    IBattleController* m_battleController = nullptr;
    Resources* m_resources = nullptr;
};

}  // namespace Orv
