/*
 * Drives the two coach windows of the tutorial over a real hangar and checks what happens to the
 * control that a step points at. The fixture adds a button with the step's id, lets the hangar
 * settle and remembers the button's parent, sibling index and position. A layout request built
 * from a coach step moves the button into the coach, and a click or another layout sends it back.
 * The remembered values have to be taken before the request, since they are what "home" is
 * compared with.
 */
#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"
#include "game/contracts/hangar/coach_step.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/menus/tutorial/wnd_tutorial.h"
#include "game/menus/tutorial/wnd_tutorial_clans.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "support/bus_recorder.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

/// The real hangar, with a control of its own tagged for a step.
class CoachWindows : public Testing::HangarTest {
protected:
    static constexpr int kStep = 7;

    void SetUp() override {
        HangarTest::SetUp();
        Make("top");
    }

    /// A control of the step, at the top or the bottom of the hangar's window.
    void Make(std::string_view anchor) {
        // The earlier control goes first, or two controls would carry the same step id.
        if (target) target->Owner().Destroy();
        // Doubled braces are fmt's way to write a literal brace; the single pairs take the anchor
        // and the step id.
        const auto source = Template::Parse(fmt::format(
            R"({{"base": "UI/Button", "components": {{"Rect": {{"anchor": "{}", "size": [200, 64], "margin": [0, 120]}},
                "BKController": {{"tutorialID": {}}}}}}})",
            anchor, kStep));
        target = dynamic_cast<BKController*>(KelGUI::GetWindowController(KelWindow::Hangar)->AddChild(source));
        ASSERT_TRUE(target);
        // The position is read only after these frames have run, so that the settled place is
        // remembered and not one on the way to it.
        RunSeconds(0.6f);
        home = target->Owner().Parent();
        sibling = target->Owner().SiblingIndex();
        position = target->Rect().AnchoredPosition();
    }

    // All three must match exactly: a control back under its parent but at another index or offset
    // is not home.
    bool TargetIsHome() const {
        return target->Owner().Parent() == home && target->Owner().SiblingIndex() == sibling &&
               target->Rect().AnchoredPosition() == position;
    }
    /// The layout request of a coach's step.
    static KelParams Step(KelWindow coach, int id, std::string text, std::optional<Vec2> place = {}) {
        return LayoutEventOf(LayoutRequestEvent{.window = coach},
                             CoachStep{.elementId = id, .text = std::move(text), .coachPlace = place});
    }
    // Gives null for a window that is not a coach. The tests dereference the result at once, so
    // they ask after the request that opens the window.
    static CoachWindow* Coach(KelWindow window) { return dynamic_cast<CoachWindow*>(KelGUI::GetWindowController(window)); }

    BKController* target = nullptr;
    SceneObject* home = nullptr;
    int sibling = 0;
    Vec2 position{0, 0};
};

TEST_F(CoachWindows, TheClanCoachLiftsTheStepsControlsPlacesItselfByCodeAndPutsThemBackOnAClick) {
    Raise(KelEvent::LayoutRequest, Step(KelWindow::TutorialClans, kStep, "Look here", Vec2(2, 3)));
    CoachWindow& coach = *Coach(KelWindow::TutorialClans);
    EXPECT_EQ(target->Owner().Parent(), &coach.Owner());
    EXPECT_EQ(coach.Lifted().Count(), 1);
    // The place (2, 3) is a pair of codes, not coordinates: it comes out as anchors from 0.25 to
    // 0.75 and a y of -800.
    const RectTransform& box = RectTransform::Of(Part(KelWindow::TutorialClans, "Background"));
    EXPECT_EQ(box.AnchorMin().x, 0.25f);
    EXPECT_EQ(box.AnchorMax().x, 0.75f);
    EXPECT_EQ(box.AnchoredPosition().y, -800);

    Raise(KelEvent::TutorialStepComplete, {kStep + 1});
    EXPECT_EQ(coach.Lifted().Count(), 1) << "another step's completion changes nothing";

    Testing::BusRecorder buttons;
    Get<IUI>().AddSubscriber(buttons);
    // The click lands on the catcher and not on the lifted control, and still ends the step.
    ViewOf(KelWindow::TutorialClans, "Catcher").Click();
    RunSeconds(0.2f);
    EXPECT_TRUE(TargetIsHome());
    EXPECT_EQ(coach.CurrentID(), -1);
    ASSERT_EQ(buttons.Of(Message::Button).size(), 1U);
    EXPECT_EQ(buttons.Of(Message::Button)[0].Get<ButtonKey>(), ButtonKey::SkipTutor);
}

TEST_F(CoachWindows, AClanCoachWithoutCodesKeepsItsPlaceAndAHangarLayoutClearsIt) {
    Raise(KelEvent::LayoutRequest, Step(KelWindow::TutorialClans, kStep, "Look here", Vec2(0, 0)));
    const RectTransform& box = RectTransform::Of(Part(KelWindow::TutorialClans, "Background"));
    // Holds the left and right anchors, not a point.
    const Vec2 anchors{box.AnchorMin().x, box.AnchorMax().x};
    // The same request again: a place that moved the box relative to where it stands would show as
    // a shift here.
    Raise(KelEvent::LayoutRequest, Step(KelWindow::TutorialClans, kStep, "Look here", Vec2(0, 0)));
    EXPECT_EQ(Vec2(box.AnchorMin().x, box.AnchorMax().x), anchors);
    // A layout for the other coach, with no step of its own, is enough to make the clan coach let
    // go of the control.
    Raise(KelEvent::LayoutRequest, Step(KelWindow::Tutorial, -1, ""));
    EXPECT_TRUE(TargetIsHome());
    EXPECT_TRUE(Coach(KelWindow::TutorialClans)->Lifted().Empty());
}

TEST_F(CoachWindows, TheHangarCoachStepsAwayFromItsTargetAndItsStepsClickCompletesIt) {
    const struct {
        const char* anchor;
        float y;
    } cases[] = {{"top", WndTutorial::kCoachYUpper}, {"bottom", WndTutorial::kCoachYLower}};
    for (const auto& [anchor, y] : cases) {
        Make(anchor);
        Raise(KelEvent::LayoutRequest, Step(KelWindow::Tutorial, kStep, "Press it"));
        auto& coach = dynamic_cast<WndTutorial&>(*Coach(KelWindow::Tutorial));
        EXPECT_EQ(target->Owner().Parent(), &coach.Owner()) << anchor;
        EXPECT_EQ(coach.InstructorPos().y, y) << anchor;
        EXPECT_EQ(System<WindowStatics>().tutorialStepID, kStep);
        // The lifted control stays live inside the coach, and its own click completes the step and
        // resets the shared step id to -1.
        target->View().Click();
        RunSeconds(0.3f);
        EXPECT_TRUE(TargetIsHome()) << anchor;
        EXPECT_EQ(System<WindowStatics>().tutorialStepID, -1);
    }
}

TEST_F(CoachWindows, AStepClearedWhileTheCarouselSettlesLiftsNothing) {
    target->Owner().SetName("ItemBottom");
    RunSeconds(0.1f);
    KelGUI::Event(KelEvent::LayoutRequest, Step(KelWindow::Tutorial, kStep, "Press it"));
    RunSeconds(0.05f);
    ASSERT_TRUE(KelGUI::WindowExists(KelWindow::Tutorial));
    // The completion comes 0.05 seconds after the request, before the coach has lifted the
    // control. The wait after it gives a late lift time to show itself.
    KelGUI::Event(KelEvent::TutorialStepComplete, {kStep});
    RunSeconds(0.3f);
    // The window must still be there, or the control would be home merely because the coach had
    // closed.
    ASSERT_TRUE(KelGUI::WindowExists(KelWindow::Tutorial));
    EXPECT_EQ(target->Owner().Parent(), home);
}

}  // namespace
}  // namespace Orv
