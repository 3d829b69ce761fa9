/*
 * Shows one step of the clan window's tutorial: takes the step from the opening event, fits the
 * box to its text, lights up the step's controls and waits for a click. The step's id is kept in
 * the shared window statics, and UpdateUI reads it back from there to find the targets. OnSetup
 * therefore has to store the id and the placement codes before it calls UpdateUI.
 */
#include "game/menus/tutorial/wnd_tutorial_clans.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "game/contracts/hangar/coach_step.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

/// The box's horizontal anchors for each column code, and its distance from the top for each row code.
struct CoachColumn {
    int code;
    float from;
    float to;
};
constexpr CoachColumn kColumns[] = {{1, 0, 0.5f}, {2, 0.25f, 0.75f}, {3, 0.5f, 1}};
constexpr std::pair<int, float> kRows[] = {{1, -200}, {2, -500}, {3, -800}};

}  // namespace

int WndTutorialClans::CurrentID() const {
    return m_statics->clanTutorialStepID;
}

void WndTutorialClans::SetCurrentID(int id) {
    if (std::exchange(m_statics->clanTutorialStepID, id) != id) LogCurrentID(id);
}

void WndTutorialClans::Init() {
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

void WndTutorialClans::OnSetup(const KelParams& param) {
    const auto step = UnpackEvent<CoachStep>(param);
    SetCurrentID(step.elementId);
    SetWidget("Text", step.text);
    // The new text has to be laid out before its preferred height is read below, or the box could
    // be sized for the previous text.
    Rect().ForceLayout();
    KelWidget* background = GetWidget("Background");
    KelWidget* text = GetWidget("Text");
    if (background && text) {
        const float textHeight = text->TextComp() ? text->TextComp()->PreferredHeight() : text->Size().y;
        // A text 120 high gives a box 160 high, or 190 with the layout flag.
        background->Rect().SetSize(kVertical, textHeight + (bt ? kTextPaddingBt : kTextPadding));
    }
    // A step without a place gives {0, 0}. As 0 is neither a column nor a row code, PlaceCoach
    // then leaves the box where it stands.
    m_instructorPos = step.coachPlace.value_or(Vec2{0, 0});
    UpdateUI();
}

void WndTutorialClans::UpdateUI() {
    if (CurrentID() == kNone) return Clear();
    for (const auto& target : m_tools->GetTutorialController(CurrentID())) {
        if (target) LiftWithShine(*target, kShineMargin, target->tutorialShineScale, target->tutorialShine);
    }
    KeepCatcherInFront();
    PlaceCoach();
}

void WndTutorialClans::PlaceCoach() {
    KelWidget* background = GetWidget("Background");
    if (!background) return;
    RectTransform& rect = background->Rect();
    // The position holds codes, not coordinates: {2, 3} stretches the box from 0.25 to 0.75 of the
    // width and puts it at -800. Each axis is looked up by itself, so an unknown code leaves that
    // axis alone.
    const int column = static_cast<int>(m_instructorPos.x);
    const int row = static_cast<int>(m_instructorPos.y);
    if (const auto found = std::ranges::find(kColumns, column, &CoachColumn::code); found != std::end(kColumns)) {
        rect.SetAnchors({found->from, rect.AnchorMin().y}, {found->to, rect.AnchorMax().y});
    }
    if (const auto found = std::ranges::find(kRows, row, &std::pair<int, float>::first); found != std::end(kRows)) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, found->second});
    }
}

void WndTutorialClans::OnChildClick(const KelViewEventArgs&) {
    Clear();
    m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::SkipTutor, .mode = ButtonMode::Down}));
}

}  // namespace Orv
