/*
 * Runs one tutorial step at a time from the messages it gets, as a chain of animations and one
 * timed routine. ActivateTask drops the previous step's panel, then either celebrates the end of
 * the current step or hands the message to ShowTask. A step with coach text plays Actuate, then
 * Cease, then Enable on the task panel, and OnViewAnimationCompleted moves it along that chain.
 * Beside it, ShineDelay waits, lifts the step's HUD controls into m_lifted and frames them; Clear
 * gives them back.
 */
#include "game/hud/tutorial/wnd_battle_tutorial_task.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/scene/template.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/hud/tutorial_task_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr std::string_view kConsumableSlots[] = {"ItemConsumable_1", "ItemConsumable1"};
constexpr Vec2 kMapPanelPlace{868, 467};  ///< Canvas units.

}  // namespace

void WndBattleTutorialTask::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("completeNotify", m_completeNotify);
    fields.Required("skipButton", m_skipButton);
    fields.Required("taskPanel", m_taskPanel);
    fields.Required("dark", m_dark);
    fields.Required("panelPlacement", m_panelPlacement);
    fields.Required("skipButtonParent", m_skipButtonParent);
    fields.Required("shine", m_shine);
    fields.Optional("shineForSecondShoot", m_shineForSecondShoot);
    fields.Optional("stepSkipButtonShow", m_stepSkipButtonShow);
    fields.Optional("stepCompleteSound", m_stepCompleteSound);
}

void WndBattleTutorialTask::Inject(Container& services) {
    BKController::Inject(services);
    // May be null, which Init allows for. ShowAdditionalPanel uses the resources unchecked, so
    // they are fetched with Get.
    m_battleController = services.TryGet<IBattleController>();
    m_resources = &services.Get<Resources>();
}

void WndBattleTutorialTask::Init() {
    // Any link here may be missing, and then the faction falls back to SDT. A picture that can't
    // be loaded leaves the Background widget as it is.
    const IUnitBehaviour* unit = m_battleController ? m_battleController->CurrentUnit() : nullptr;
    const GameFaction faction = unit && unit->UnitBattle() ? unit->UnitBattle()->Bloc() : GameFaction::SDT;
    if (SharedSprite coach = m_tools->LoadResourceSprite("Coach_" + EnumName(faction))) SetWidget("Background", coach);
}

void WndBattleTutorialTask::OnSetup(const KelParams& param) {
    ActivateTask(TutorialTaskMessage::FromValues(param.GetParam()));
}

void WndBattleTutorialTask::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::TutorialTask) return ActivateTask(TutorialTaskMessage::FromValues(param.GetParam()));
    if (e == KelEvent::LayoutRequest && UnpackEvent<LayoutRequestEvent>(param).window == KelWindow::Tutorial) return Clear();
    if (e == KelEvent::TutorialComplete) Clear();
}

void WndBattleTutorialTask::OnChildClick(const KelViewEventArgs& e) {
    if (e.Index() == kSkipButton)
        m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::SkipTutor, .mode = ButtonMode::Down}));
}

void WndBattleTutorialTask::ActivateTask(const TutorialTaskMessage& task) {
    // Both outcomes need the old panel gone: a finished step no longer shows it, and
    // ShowAdditionalPanel overwrites m_currentPanel without destroying what it held.
    DestroyPanel();
    if (task.state == TaskState::End && m_currentTask != kNone) {
        View().StopCyclicAnimations();
        m_completeNotify->View().PlayAnimation(KelAnimationEvent::Enable);
        m_taskPanel->View().PlayAnimation(KelAnimationEvent::Disable);
        m_pages->Event(KelEvent::SoundRequestUI, {m_stepCompleteSound});
        return;
    }
    ShowTask(task);
}

void WndBattleTutorialTask::ShowTask(const TutorialTaskMessage& task) {
    m_waitForShine = false;
    m_currentTask = task.id;
    // Holds back the Cease animation, so the coach's text stays readable for textDuration before
    // the task line takes over.
    View().SetAnimationGlobalDelay(KelAnimationEvent::Cease, task.textDuration);
    if (m_currentTask == kNone) return View().Disable();
    // Nothing in this class lowers m_skipShown again, so the skip button is offered in this step
    // and in those after it.
    if (m_stepSkipButtonShow != kNone && m_stepSkipButtonShow == m_currentTask) m_skipShown = true;
    m_shine->Owner().SetActive(false);
    if (m_shineForSecondShoot) m_shineForSecondShoot->Owner().SetActive(false);

    const std::string& text = task.text;
    const std::string& taskText = task.taskText;
    SetWidget("Label", text);
    m_taskPanel->SetWidget("TaskText", taskText);
    // Without coach text there is no Actuate and Cease to wait for, so the task panel is opened at
    // once, or closed when the task line is empty too.
    if (text.empty()) {
        m_taskPanel->View().PlayAnimation(taskText.empty() ? KelAnimationEvent::Disable : KelAnimationEvent::Enable);
    } else {
        if (!bt) MoveSkipButtonUnder("Background");
        if (m_skipShown) m_skipButton->View().Enable();
        m_taskPanel->View().PlayAnimation(KelAnimationEvent::Disable);
        View().KillAnimations();
        View().PlayAnimation(KelAnimationEvent::Actuate);
    }
    m_dark->SetActive(task.dark);
    const int elementID = task.elementID;
    if (elementID != kNone) {
        Start(ShineDelay(elementID, task.panel));
    } else {
        ShowAdditionalPanel(task.panel, kNone);
        Clear();
    }
}

// The panel's name is taken by value because the routine outlives its caller: the message made in
// KelEventHandler is a temporary that is gone when the wait ends, and a reference into it would
// dangle.
Routine WndBattleTutorialTask::ShineDelay(int elementID, std::string panel) {
    m_waitForShine = true;
    co_await Seconds(kShineWait);
    if (!m_waitForShine) co_return;
    bool found = false;
    for (const auto& element : m_tools->GetTutorialController(elementID)) {
        if (!element) continue;
        m_lifted.Lift(*element, Owner());
        found = true;
        if (!SkipsShine(*element)) FitShine(*element);
    }
    if (found) {
        if (m_options && m_options->AlternativeControls() && elementID == kSecondShootElement && m_shineForSecondShoot) {
            m_shineForSecondShoot->Owner().SetActive(true);
            View().PlayAnimation(KelAnimationEvent::Custom5);
        }
        m_shine->Owner().SetActive(true);
        m_shine->Owner().SetSiblingIndex(std::numeric_limits<int>::max());
    }
    View().PlayAnimation(KelAnimationEvent::Custom4);
    ShowAdditionalPanel(panel, elementID);
}

// On mobile the shine isn't fitted to the consumable slots, though they are still lifted. Without
// an input service the answer is false, and the frame is fitted to them as well.
bool WndBattleTutorialTask::SkipsShine(const BKController& element) const {
    if (!m_input || !m_input->IsMobile()) return false;
    return std::ranges::find(kConsumableSlots, element.Owner().Name()) != std::end(kConsumableSlots);
}

// Centres the shine on the control whatever the control's pivot. A control of 200 by 80 at (100,
// 40) with pivot (0, 0) has its centre at (100, 40) + (0.5, 0.5) * (200, 80) = (200, 80), and 50
// units on each side give a size delta of 300 by 180. With several controls, each call overwrites
// the one before.
void WndBattleTutorialTask::FitShine(const BKController& element) {
    const RectTransform& rect = element.Rect();
    RectTransform& shine = *m_shine;
    shine.SetAnchors(rect.AnchorMin(), rect.AnchorMax());
    const Vec2 size = rect.Size();
    const Vec2 centre = rect.AnchoredPosition() + (Vec2(0.5f) - rect.Pivot()) * size;
    shine.SetPivot(Vec2(0.5f));
    shine.SetAnchoredPosition(centre);
    shine.SetSizeDelta(size + Vec2(2 * kShineMargin));
}

void WndBattleTutorialTask::ShowAdditionalPanel(const std::string& panel, int id) {
    if (panel.empty()) return;
    const auto source = m_resources->TryLoad<Template>(panel);
    if (!source) return KelDebug::Error(KelDebug::Source::Temp, "tutorial panel == NULL, {0}", panel);
    SceneObject& made = Instantiate(*source, Placement(m_panelPlacement.Get()));
    m_currentPanel = made;
    made.SetSiblingIndex(std::numeric_limits<int>::max());
    if (id == kMapPanelElement && m_options && m_options->AlternativeControls())
        RectTransform::Of(made).SetAnchoredPosition(kMapPanelPlace);
}

void WndBattleTutorialTask::DestroyPanel() {
    if (m_currentPanel) m_currentPanel->Destroy();
    m_currentPanel = nullptr;
}

// The task line is looked up in the task panel's view, other widgets in this window's. A widget
// that isn't found leaves the button where it is; LocalPose keeps its offset, so it sits the same
// way in either holder.
void WndBattleTutorialTask::MoveSkipButtonUnder(const std::string& widget) {
    KelView& view = widget == "TaskText" ? m_taskPanel->View() : View();
    if (KelWidget* holder = view.TryGetWidget(widget)) m_skipButtonParent->Owner().SetParent(&holder->Owner(), Keep::LocalPose);
}

void WndBattleTutorialTask::Clear() {
    m_lifted.ReturnAll();
}

void WndBattleTutorialTask::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    using enum KelAnimationEvent;
    if (e == Actuate && &controller == this) return View().PlayAnimation(Cease);
    if (e == Cease) {
        // Only the step's id is stored, so the task line is read back from the widget that
        // ShowTask filled. When it is empty, the panel stays shut and the chain ends.
        if (KelWidget* task = m_taskPanel->GetWidget("TaskText");
            task && task->TextComp() && !task->TextComp()->Content().empty())
            m_taskPanel->View().PlayAnimation(Enable);
        return;
    }
    // The index tells the task panel from other controllers, such as m_completeNotify, which also
    // plays Enable.
    if (e == Enable && controller.View().index == kTaskPanelIndex) {
        if (!bt) MoveSkipButtonUnder("TaskText");
        if (m_skipShown) m_skipButton->View().Enable();
    }
}

}  // namespace Orv
