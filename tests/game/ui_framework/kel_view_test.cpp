/*
 * Drives single views built from JSON and checks what they report, then looks at widgets, the
 * tween service and the shine. Watched adds an item and writes its state events and its completed
 * sets into one list, so the order between the two is checked as well. Heard hands that list over
 * and empties it, so an expectation covers what happened since the last call. In between, the
 * tests move time on with RunSeconds and RunFrames.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "game/ui_framework/animation/absolute_uv2.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/animation/shine_line_controller.h"
#include "support/ui_fixture.h"

namespace Orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kDot = R"({"name": "Dot", "components": {"Rect": {"size": [10, 10], "pos": [20, 5]}, "Image": {}}})";

class KelViewTest : public Testing::UiTest {
protected:
    /// An item whose events and completed sets are noted.
    KelView& Watched(const std::string& fields, const std::string& children = kDot) {
        KelView& view = AddItem(fields, children);
        view.OnState.Subscribe(view, [this](const KelViewEventArgs& e) { m_heard.push_back(EnumName(e.viewEvent)); });
        view.OnAnimationCompleted.Subscribe(
            view, [this](KelController&, KelAnimationEvent e) { m_heard.push_back(EnumName(e) + " done"); });
        return view;
    }

    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    // A whole press in the pointer's order, with the held time between down and up, where Hold
    // events and the click intervals come in.
    void Click(KelView& view, float heldSeconds = 0) {
        view.OnPointerDown({});
        RunSeconds(heldSeconds);
        view.OnPointerUp({});
        view.OnPointerClick({});
    }

private:
    std::vector<std::string> m_heard;
};

TEST_F(KelViewTest, IgnoresWhatHoldsAlreadyAndPassesItsEventsToPuppets) {
    KelView& view = Watched(R"("isSwitch": true)", R"({"name": "Puppet", "components": {"KelView": {"type": "Item"}}},
                                                     {"name": "Free", "components": {"KelView": {"type": "Item", "puppet": false}}})");
    view.Open();
    Click(view);
    Click(view);
    EXPECT_THAT(Heard(), ElementsAre("MouseDown", "MouseUp", "Click", "Select", "MouseDown", "MouseUp", "Click", "Deselect"));

    // With true, Enable disables; the click that follows then leaves no event, not even MouseDown.
    view.Enable(true);
    Click(view);
    EXPECT_THAT(Heard(), ElementsAre("Disable"));
    EXPECT_FALSE(view.Children()[0]->IsEnabled());
    EXPECT_TRUE(view.Children()[1]->IsEnabled());
    EXPECT_FALSE(view.Children()[1]->IsOpened());

    view.Owner().SetActive(false);
    view.Select();
    view.Enable();
    EXPECT_THAT(Heard(), ElementsAre("Enable"));
}

TEST_F(KelViewTest, EachGateRefusesAClick) {
    KelView& view = Watched(R"("isSelectable": false, "sets": {"Custom1": [{"scale": 2, "time": 0.5}]})");
    const auto clicks = [&](float heldSeconds = 0) {
        Click(view, heldSeconds);
        const bool hasClicked = std::ranges::count(Heard(), "Click") == 1;
        // Lets the half-second animations run out, so that the next try meets only the gate it is
        // meant for.
        RunSeconds(1);
        return hasClicked;
    };
    EXPECT_TRUE(clicks());
    view.PlayAnimation(KelAnimationEvent::Custom1);
    EXPECT_FALSE(clicks());
    KelGUI::TweenService().GetByID(KelGUI::TweenService().DOScaleX(view.Owner(), 1, 0.5f))->SetLabel("Slide_B");
    EXPECT_FALSE(clicks());

    // A second has passed since the last click, yet a press of 0.15 s is refused at an interval of
    // 0.2 s, and one of 0.3 s is accepted. Going back to 0 lets the second interval be tried
    // alone.
    for (float* interval : {&manager->minimumDelayBetweenClicks, &manager->View().childrenClickInterval}) {
        *interval = 0.2f;
        EXPECT_FALSE(clicks(0.15f));
        EXPECT_TRUE(clicks(0.3f));
        *interval = 0;
    }
}

TEST_F(KelViewTest, AHeldPressRepeatsEverFasterAndEndsWithoutAClick) {
    KelView& view = Watched(R"("hold": {"enabled": true, "ignoreNextClick": true})");
    view.OnPointerEnter({});
    // At 0.8, 1.12, 1.44 and 1.7 seconds, each put off to the next tick.
    Click(view, 1.95f);
    // ignoreNextClick swallows the Click that the helper sends after MouseUp.
    EXPECT_THAT(Heard(), ElementsAre("MouseDown", "Hold", "Hold", "Hold", "Hold", "MouseUp"));
}

TEST_F(KelViewTest, AClickBeforeTheOpeningWaitsForTheOpenSet) {
    KelView& view = Watched(R"("puppet": false, "isSelectable": false, "sets": {"Open": []})");
    // Not being a puppet, the view has not opened with its parent, so this click is kept. The
    // empty Open set completes a frame after Open, and the click follows it.
    view.Click(true);
    view.Open();
    EXPECT_THAT(Heard(), ElementsAre("Open"));
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("Open done", "MouseDown", "Click"));
}

TEST_F(KelViewTest, SuperpositionDecidesWhichSetsComplete) {
    // Stack plays in turn, so Custom1 (0.5 s) completes before Custom2 (0.2 s), while Select and
    // Deselect report nothing. Merge runs the sets together and they finish by length: 0.1, 0.1,
    // 0.2 and 0.5 s. Break leaves just the set started last.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Stack", {"Custom1 done", "Custom2 done"}},
        {"Merge", {"Select done", "Deselect done", "Custom2 done", "Custom1 done"}},
        {"Break", {"Custom2 done"}},
    };
    for (const auto& [mode, completed] : cases) {
        KelView& view = Watched(R"("superposition": ")" + mode + R"(", "sets": {
            "Custom1": [{"scale": 2, "time": 0.5}], "Custom2": [{"alpha": 0, "time": 0.2}],
            "Select": [{"spin": 90, "time": 0.1}], "Deselect": [{"spin": 0, "time": 0.1}]})");
        using enum KelAnimationEvent;
        for (KelAnimationEvent e : {Custom1, Select, Deselect, Custom2}) view.PlayAnimation(e);
        RunSeconds(1);
        EXPECT_EQ(Heard(), completed) << mode;
    }
}

TEST_F(KelViewTest, StepsOfATypeFollowEachOtherAndTheLongestRunReports) {
    // Both moves form one run: after the set's 0.2 s the first lasts until 0.5 s, then 0.2 s of
    // delay plus index 3 times 0.1 s put the second at 1.0 to 1.2 s. The fade's two loops share
    // its 0.8 s, so it falls until 0.6 s and is back at 1.0 s.
    KelView& view = Watched(R"("index": 3, "sets": {"Custom1": {"delay": 0.2, "items": [
        {"target": "Dot", "move": [100, 0], "relative": true, "time": 0.3},
        {"target": "Dot", "move": [0, 0], "time": 0.2, "delay": 0.2, "indexBasedDelay": 0.1},
        {"target": "Dot", "alpha": 0, "time": 0.8, "loops": 2}]}})");
    const KelWidget& dot = *view.GetWidget("Dot");
    view.PlayAnimation(KelAnimationEvent::Custom1);
    RunSeconds(0.6f);
    EXPECT_EQ(dot.Position(), Vec2(120, 5));
    EXPECT_NEAR(dot.Alpha(), 0, 0.01);
    // At 1.1 s the second move is halfway from 120 to 0. The fade has ended, but the set reports
    // only with its longest run, at 1.2 s.
    RunSeconds(0.5f);
    EXPECT_NEAR(dot.Position().x, 60, 0.1);
    EXPECT_EQ(dot.Alpha(), 1);
    EXPECT_THAT(Heard(), IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(Heard(), ElementsAre("Custom1 done"));
}

TEST_F(KelViewTest, StepsOfNoTimeApplyAtOnceAndBrokenOnesAreSkipped) {
    KelView& view =
        Watched(R"("sets": {"Custom1": [{"target": "Gone", "alpha": 0}, {"color": "red"}, {"target": "Dot", "size": [4, 6]}]})");
    view.PlayAnimation(KelAnimationEvent::Custom1);
    // No frame has run yet, so the size was set inside PlayAnimation; the completion waits for the
    // next frame.
    EXPECT_EQ(view.GetWidget("Dot")->Size(), Vec2(4, 6));
    EXPECT_THAT(Heard(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("Custom1 done"));
    EXPECT_THAT(std::exchange(errors, {}),
                testing::Contains(HasSubstr("Animation item error at UIRoot/Item; Custom1; Line №0")).Times(2));
}

TEST_F(KelViewTest, AValueForAStepThatASetLacksChangesNothing) {
    // The chat's input panel sets its first step's value on a set that some templates leave empty.
    KelView& view = Watched(R"("sets": {"Actuate": []})");
    view.SetAnimationValue(KelAnimationEvent::Actuate, 0, Vec4(0.5f, 0, 0, 0));
    view.PlayAnimation(KelAnimationEvent::Actuate);
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("Actuate done"));
}

TEST_F(KelViewTest, ACyclicSetRepeatsUntilItIsStoppedAndAPresetPlaysUnawaited) {
    // Two rounds of 0.24 s have ended by 0.6 s. Stopping lets the third run out at 0.72 s, hence
    // three completions and 3 x 90 = 270 degrees.
    KelView& view = Watched(R"("sets": {"Custom1": {"cyclic": true, "items": [{"spin": 90, "relative": true, "time": 0.24}]},
                                        "Close": [{"target": "Dot", "preset": true}]})");
    view.PlayAnimation(KelAnimationEvent::Custom1);
    RunSeconds(0.6f);
    view.StopCyclicAnimations();
    RunSeconds(1);
    EXPECT_EQ(Heard().size(), 3);
    EXPECT_NEAR(view.Owner().LocalEulerAngles().z, 270, 0.1);

    // Close completes after one frame without waiting for the preset, whose result is read a
    // second later.
    view.Close();
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("Close", "Close done"));
    RunSeconds(1);
    EXPECT_EQ(view.GetWidget("Dot")->Owner().GetComponent<CanvasGroup>()->Alpha(), 0);
}

TEST_F(KelViewTest, AWidgetActsOnTheTypeOfItsValue) {
    KelView& view = Watched(
        "", R"({"name": "Bar", "components": {"Image": {"fill": "Right"}}}, {"name": "Text", "components": {"Text": {}}})");
    KelWidget& bar = *view.GetWidget("Bar");
    // A float is taken as a fraction, an int or a double as a percentage. Going back to 0 first
    // keeps the last round's 0.5 from passing for this one's.
    for (const Value& half : {Value(0.5f), Value(50), Value(50.0)}) {
        bar.Set(0);
        bar.Set(half);
        EXPECT_EQ(bar.FillAmount(), 0.5f) << half.ToString();
    }
    bar.Set(Color::Red().WithAlpha(0.5f));
    bar.Set(Vec2(-3, 8));
    EXPECT_EQ(std::pair(bar.Alpha(), bar.Size()), std::pair(0.5f, Vec2(0, 8)));

    // The literal holds a backslash and an n, which become a line break. The leading blank goes at
    // once, the trailing break only when localized.
    view.SetWidget("Text", " one\\ntwo\\n");
    EXPECT_EQ(view.GetWidget("Text")->Text(), "one\ntwo\n");
    view.Localize();
    EXPECT_EQ(view.GetWidget("Text")->Text(), "one\ntwo");
}

TEST_F(KelViewTest, APicturesNameNeverLeavesTheTextureFolder) {
    KelWidget& dot = *Watched("").GetWidget("Dot");
    manager->texturesPath = "UI/Icons";
    for (const char* outside : {"../Shapes/Cut", "Star/../../Shapes/Cut", "../../../layers", "/etc/passwd"}) {
        dot.Set("Star");
        ASSERT_NE(dot.ImageComp()->Sprite(), nullptr);
        dot.Set(outside);
        EXPECT_EQ(dot.ImageComp()->Sprite(), nullptr) << outside;
    }
}

TEST_F(KelViewTest, TheTweenServiceJoinsTweensAndIgnoresUnknownIds) {
    ITweenAnimation& tweens = KelGUI::TweenService();
    SceneObject& object = world.CreateObject("Mover");
    const auto both = [&] { return std::vector{tweens.DOLocalMoveX(object, 4, 1), tweens.DORotate(object, {0, 350, 0}, 2)}; };
    const int together = tweens.CreateSequenceComplex(both());
    // Side by side the longer tween counts, 2 s; in turn they add up to 3 s, and two rounds make
    // 6.
    const int inTurn = tweens.CreateSequence(both(), 2);
    EXPECT_EQ(std::pair(tweens.GetDuration(together), tweens.GetDuration(inTurn)), std::pair(2.0f, 6.0f));
    tweens.Kill(inTurn);
    tweens.Kill(99);
    RunSeconds(1);
    // 350 degrees are reached the short way, by -10. With the easing, half the time covers three
    // quarters of that: 360 - 7.5 = 352.5.
    EXPECT_NEAR(object.EulerAngles().y, 352.5f, 0.1);

    int completions = 0;
    tweens.OnComplete(together, [&] { ++completions; });
    tweens.Complete(together);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsPlaying(together));
}

TEST_F(KelViewTest, TheShineGetsItsOwnMaterialAndPlacesWithinThePicture) {
    SceneObject& object = Make(R"({"components": {"AbsoluteUV2": {}, "ShineLineController": {"shinePosition": 0.25}}})");
    CanvasMesh mesh;
    mesh.AddQuad({0, 0, 9, 9}, {0.25f, 0.5f, 0.25f, 0.25f}, {});
    object.GetComponent<AbsoluteUV2>()->ModifyMesh(mesh);
    for (const CanvasVertex& vertex : mesh.vertices) EXPECT_EQ(vertex.uv2, vertex.position / 9.0f);

    Classes().Add<Material>();
    auto& shine = *object.GetComponent<ShineLineController>();
    const auto base = world.GetResources().Load<Material>("UI/Materials/Shine");
    // The value goes into a material of the shine's own, so the loaded one keeps its 0.5.
    EXPECT_EQ(shine.GetModifiedMaterial(base)->GetFloat("_Position"), 0.25f);
    EXPECT_EQ(base->GetFloat("_Position"), 0.5f);
    shine.SetEnabled(false);
    EXPECT_EQ(shine.GetModifiedMaterial(base), base);
}

}  // namespace
}  // namespace Orv
