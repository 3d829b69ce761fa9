/*
 * Shows one hangar tutorial step: set-up stores its id and text, then a routine finds its
 * controls, lifts them with shines and places the instructor by the last one. The id lives in the
 * shared window statics, which lets the routine notice after a pause that its step is gone. The
 * instructor moves between two animations, one started here and the next on its completion.
 */
#include "game/menus/tutorial/wnd_tutorial.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/world.h"
#include "game/contracts/hangar/coach_step.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr std::string_view kCarouselItem = "ItemBottom";

}  // namespace

int WndTutorial::CurrentID() const {
    return m_statics->tutorialStepID;
}

void WndTutorial::SetCurrentID(int id) {
    // Logs only a real change, as `Clear` may set the same empty id again.
    if (std::exchange(m_statics->tutorialStepID, id) != id) LogCurrentID(id);
}

void WndTutorial::Init() {
    View().PlayAnimation(KelAnimationEvent::Custom1);
    const IUIUnit* unit = ui ? ui->CurrentUnit() : nullptr;
    // Without a unit the coach of `SDT` is shown.
    const GameFaction faction = unit ? unit->Bloc() : GameFaction::SDT;
    if (SharedSprite coach = m_tools->LoadResourceSprite("Coach_" + EnumName(faction))) SetWidget("Background", coach);
}

void WndTutorial::OnSetup(const KelParams& param) {
    const auto step = UnpackEvent<CoachStep>(param);
    SetCurrentID(step.elementId);
    SetWidget("Text", step.text);
    Start(UpdateUI());
}

Routine WndTutorial::UpdateUI() {
    const int id = CurrentID();
    if (id == kNone) {
        Clear();
        co_return;
    }
    auto targets = m_tools->GetTutorialController(id);
    // Empty handles go first, so that the emptiness test and `front()` deal with real controls
    // only.
    std::erase_if(targets, [](const auto& target) { return !target; });
    if (targets.empty()) {
        KelDebug::Error(KelDebug::Source::Temp, "Hangar tutorial problem!");
        co_return;
    }
    if (targets.front()->Owner().Name() == kCarouselItem) {
        co_await Seconds(kBottomCarouselWait);
        // A step that was cleared or replaced meanwhile keeps its controls where they are.
        if (CurrentID() != id) co_return;
    }
    for (const auto& target : targets) {
        // Tested again because a control may have been destroyed during the pause.
        if (target) LiftWithShine(*target, kShineMargin, target->tutorialShineScale, target->tutorialShine);
    }
    KeepCatcherInFront();
    if (targets.back()) PlaceCoach(targets.back()->Rect());
}

void WndTutorial::PlaceCoach(const RectTransform& lastTarget) {
    KelWidget* background = GetWidget("Background");
    if (!background) return;
    const float height = KelCommon::DeveloperResolution.y;
    // Estimates the target's height from the middle of the screen. With a height of 1000, an
    // anchor at 0.75 gives 250; a position of -300 brings that to -50, so the target counts as
    // lower.
    const bool isUpper = (lastTarget.AnchorMin().y - 0.5f) * height + lastTarget.AnchoredPosition().y > 0;
    const float y = bt ? kCoachYBt : isUpper ? kCoachYUpper : kCoachYLower;
    m_instructorPos = {background->Rect().AnchoredPosition().x, y};
    // The new place is only remembered here, and `OnViewAnimationCompleted` applies it once
    // `Custom2` ends. At an unchanged height nothing plays.
    if (background->Rect().AnchoredPosition().y != y) View().PlayAnimation(KelAnimationEvent::Custom2);
}

void WndTutorial::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // Animations of other controllers and other events of this window must not move the
    // instructor.
    if (&controller != this || e != KelAnimationEvent::Custom2) return;
    if (KelWidget* background = GetWidget("Background")) background->Rect().SetAnchoredPosition(m_instructorPos);
    View().PlayAnimation(KelAnimationEvent::Custom3);
}

void WndTutorial::OnChildClick(const KelViewEventArgs&) {
    // Any child's click sends this, whatever its index.
    m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::SkipTutor, .mode = ButtonMode::Down}));
}

}  // namespace Orv
