/*
 * These tests advance an animator by hand and read the pose back from the bones and the
 * parameters. One figure, written as JSON, serves most of them: its base layer stands or moves and
 * its weapon layer adds a kick on top. Parameters are set first and take effect at the next
 * Advance, which follows transitions, moves time and writes the pose. Advance(0) therefore shows a
 * change without letting time pass. The last test uses a figure without an animator to check the
 * constraints.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/constraints.h"
#include "engine/animation/register_animation.h"
#include "engine/assets/fields.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

// Clips build on one another through `base`: Walk takes the Arm's pitch of 10 from Stand, and Run
// replaces it with 50 but keeps the legs of Walk. Kick holds offsets, 5 degrees and -0.1 along z,
// since its layer is additive, and its curve adds -1 to Grip. Move blends Walk at a Pace of 0 with
// Run at 1, and Scale sets its speed. The expected values in the tests follow from these numbers,
// so a change here means working them out again.
constexpr auto kFigure = R"({"children": [{"name": "LeftLeg"}, {"name": "RightLeg"}, {"name": "Arm", "position": [0, 1, 0]}],
  "components": {"Animator": {"graph": {
    "parameters": {"Moving": false, "Pace": 0, "Scale": 1, "Grip": 1, "Fire": "trigger"},
    "clips": [{"clips": {
      "Stand": {"keys": [{"Arm": [10, 0, 0]}]},
      "Walk": {"loop": true, "mirror": true, "base": "Stand", "keys": [{"LeftLeg": [20, 0, 0], "RightLeg": [-20, 0, 0]}], "events": [[0, "Step"], [0.5, "Step"]]},
      "Run": {"loop": true, "base": "Walk", "keys": [{"Arm": [50, 0, 0]}]},
      "Kick": {"length": 0.5, "keys": [{"Arm": [5, 0, 0, 0, 0, -0.1]}], "curves": {"Grip": [[0, -1]]}}}}],
    "layers": [
      {"name": "Base", "states": {
        "Stand": {"clip": "Stand", "to": [{"state": "Move", "when": ["Moving"], "fade": 0}]},
        "Move": {"blend": {"x": "Pace", "points": [["Walk", 0], ["Run", 1]]}, "speedParameter": "Scale"}}},
      {"name": "Weapon", "additive": true, "any": [{"state": "Kick", "when": ["Fire"], "fade": 0}], "states": {
        "Rest": {}, "Kick": {"clip": "Kick", "to": [{"state": "Rest", "after": 1, "fade": 0.2}]}}}]}}}})";

struct AnimatorTest : Testing::WorldTest {
    // The Animator class must be registered before a test makes the figure, which names it in its
    // JSON.
    AnimatorTest() { RegisterAnimation(world); }

    // Euler angles may come back as 340 for -20. Taking the difference from 0 gives the signed
    // angle that the tests compare.
    static float Pitch(SceneObject& figure, std::string_view bone) {
        return DeltaAngle(0, figure.Find(bone)->LocalEulerAngles().x);
    }
};

TEST_F(AnimatorTest, LoopsAMirroredCycleAndRaisesEachEventOnce) {
    SceneObject& figure = Make(kFigure);
    Animator& animator = *figure.GetComponent<Animator>();
    int steps = 0;
    animator.clipEvent.Subscribe(figure, [&](const AnimationClip::Event&) { ++steps; });
    animator.SetBool("Moving", true);
    animator.SetFloat("Scale", 2);
    // Enters Move at once, since the transition has a fade of 0, and shows the first pose of Walk.
    animator.Advance(0);
    EXPECT_NEAR(Pitch(figure, "LeftLeg"), 20, 0.1f);
    // Ten steps of 0.125 s at a Scale of 2 make 2.5 cycles. Half a cycle on, a mirrored clip has
    // its sides swapped, so the left leg shows the right one's -20. With two events a cycle this
    // gives 5 steps. The step of 0.125 is exact in binary, so no rounding moves an event across a
    // frame.
    for (int frame = 0; frame < 10; ++frame) animator.Advance(0.125f);
    EXPECT_NEAR(Pitch(figure, "LeftLeg"), -20, 0.1f);
    EXPECT_NEAR(Pitch(figure, "RightLeg"), 20, 0.1f);
    EXPECT_EQ(steps, 5);

    // Halfway between Walk and Run the Arm is at (10 + 50) / 2 = 30.
    animator.SetFloat("Pace", 0.5f);
    animator.Advance(0);
    EXPECT_NEAR(Pitch(figure, "Arm"), 30, 0.1f);
}

TEST_F(AnimatorTest, ATriggerPlaysAnAdditiveStateOnceAndItFadesOut) {
    SceneObject& figure = Make(kFigure);
    Animator& animator = *figure.GetComponent<Animator>();
    animator.SetTrigger("Fire");
    animator.Advance(0);
    // Taking the transition uses up the trigger. The kick is added to Stand: 10 + 5 = 15 degrees,
    // the position moves by -0.1 along z, and Grip becomes 1 - 1 = 0.
    EXPECT_FALSE(animator.GetBool("Fire"));
    EXPECT_NEAR(Pitch(figure, "Arm"), 15, 0.1f);
    EXPECT_TRUE(Approximately(figure.Find("Arm")->LocalPosition(), {0, 1, -0.1f}));
    EXPECT_EQ(animator.GetFloat("Grip"), 0);

    // Kick is 0.5 s long, so this step reaches its end and starts the fade of 0.2 s to Rest. The
    // next 0.1 s is half of it, leaving half of the 5 degrees: 12.5. CurrentState already names
    // the state being faded in.
    animator.Advance(0.5f);
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentState("Weapon"), "Rest");
    EXPECT_NEAR(Pitch(figure, "Arm"), 12.5f, 0.1f);
    animator.Advance(0.1f);
    // The fade is complete and the curve no longer has any weight, so Grip is exactly back at its
    // own value.
    EXPECT_EQ(animator.GetFloat("Grip"), 1);
}

TEST_F(AnimatorTest, ALayerLeftAloneForAWhileStillFollowsAConditionThatChanges) {
    SceneObject& figure = Make(kFigure);
    Animator& animator = *figure.GetComponent<Animator>();
    // Several frames without a change let both layers come to rest before a parameter is touched.
    for (int frame = 0; frame < 3; ++frame) animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentState("Base"), "Stand");
    animator.SetBool("Moving", true);
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentState("Base"), "Move");

    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentState("Weapon"), "Rest");
    animator.SetTrigger("Fire");
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentState("Weapon"), "Kick");
    // Kick is still playing here, 0.5 s long and entered one step ago. A fresh trigger must be
    // used up all the same, because the transition from any state also leads from Kick to itself.
    animator.ResetAllTriggers();
    animator.SetTrigger("Fire");
    animator.Advance(0.1f);
    EXPECT_FALSE(animator.GetBool("Fire")) << "the trigger plays the state again";
}

TEST_F(AnimatorTest, OverridesPileUpUntilARewind) {
    SceneObject& figure = Make(kFigure);
    Animator& animator = *figure.GetComponent<Animator>();
    const FieldScope scope{world.GetResources(), [] { return "test"; }, {}};
    // The second set changes only Kick. The Arm must still be at 40 afterwards, which shows that a
    // later override leaves the clips of an earlier one in place.
    for (const auto* text : {R"({"clips": {"Stand": {"keys": [{"Arm": [40, 0, 0]}]}}})", R"({"clips": {"Kick": {}}})"}) {
        animator.OverrideClips(Field(*Json::Parse(text), scope).As<std::shared_ptr<ClipSet>>());
    }
    animator.Advance(0);
    EXPECT_NEAR(Pitch(figure, "Arm"), 40, 0.1f);
    // A rewind drops the overrides as well, so Stand is back at its own 10 degrees.
    animator.Rewind();
    animator.Advance(0);
    EXPECT_NEAR(Pitch(figure, "Arm"), 10, 0.1f);
}

TEST_F(AnimatorTest, ConstraintsReachAndAimWithoutAddingUp) {
    SceneObject& figure = Make(R"({"children": [
        {"name": "Goal", "position": [0, 0, 1], "rotation": [0, 0, 30]}, {"name": "Hint", "position": [5, 0, 0]},
        {"name": "Head", "position": [-1, 0, 1], "components": {"AimConstraint": {"target": "Goal", "weight": 0.5}}},
        {"name": "Upper", "components": {"TwoBoneIk": {"tip": "Lower/Hand", "target": "Goal", "hint": "Hint"}},
         "children": [{"name": "Lower", "position": [0, -1, 0], "children": [{"name": "Hand", "position": [0, -1, 0]}]}]}]})");
    // Ten frames, so that a constraint working on its own last result would show. The Head would
    // then creep on from 45 towards the full 90 degrees.
    RunFrames(10);
    EXPECT_LT(Distance(figure.Find("**/Hand")->Position(), kForward), 1e-3f);
    EXPECT_LT(Angle(figure.Find("**/Hand")->Rotation(), Euler(0, 0, 30)), 0.1f);
    // Both limbs are 1 long and the goal is 1 away, so the three joints form an equilateral
    // triangle. The middle one lies half way along z, at 0.5, and sqrt(1 - 0.25) = 0.866 to the
    // side, towards the hint on +x.
    EXPECT_LT(Distance(figure.Find("**/Lower")->Position(), {0.866f, 0, 0.5f}), 1e-3f);
    // The goal lies straight along +x from the Head, a yaw of 90 degrees, and the weight of 0.5
    // takes half of it.
    EXPECT_NEAR(figure.Find("Head")->EulerAngles().y, 45, 0.1f);

    // Without weight the limb returns to the pose in which it was made, hanging straight down with
    // the hand at -2.
    figure.Find("Upper")->GetComponent<TwoBoneIk>()->SetWeight(0);
    RunFrames(1);
    EXPECT_LT(Distance(figure.Find("**/Hand")->Position(), {0, -2, 0}), 1e-3f);
}

}  // namespace
}  // namespace Engine
