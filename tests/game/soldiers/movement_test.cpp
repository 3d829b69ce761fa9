/*
 * These tests play keyboard, mouse and stick input to the player's soldier and check his movement
 * state, speed, height and view. Input is held until a later line releases it, so steps within a
 * test build on each other. Obstacles are boxes built on the spot from scene text. The last test
 * plays a real map with random but repeatable input and looks for places where the soldier sticks,
 * sinks in or falls through.
 */
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/soldiers/animation/soldier_model.h"
#include "game/soldiers/animation/soldier_model_controller.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using Movement = Testing::SoldierTest;

// The tests express speeds as shares of this one: a sprint at 1.5 is 6.45, crouching at 0.45 is
// 1.935.
constexpr float kFullSpeed = 4.3f;

TEST_F(Movement, EachGaitHasItsShareOfTheFullSpeed) {
    using enum SoldierMoveState;
    // The rows are one continuous sequence and cannot be reordered, as each starts with the keys
    // the row before left down. In the third, W is released while D and LeftShift stay down, and
    // sideways alone gives a run and no sprint. In the sixth the last keys are let go and the
    // stick takes over.
    const std::tuple<const char*, SoldierMoveState, float> gaits[] = {
        {"key W down", SoldierMoveState::Run, 1},
        {"key D down\n key LeftShift down", Sprint, 1.5f},
        {"key W up", SoldierMoveState::Run, 1},
        {"key LeftShift up\n mouse Right", Walk, 0.6f},
        {"mouse Right\n key C\n key W down", Sit, 0.45f},
        {"key W up\n key D up\n key C\n stick LeftY 0.5", SoldierMoveState::Run, 1},
        {"stick LeftY 1", Sprint, 1.5f},
        {"stick LeftY 0", Walk, 0},
    };
    for (const auto& [input, state, share] : gaits) {
        Play(input);
        RunSeconds(1);
        EXPECT_EQ(State(), state) << input;
        EXPECT_NEAR(Length(Me().Velocity()), share * kFullSpeed, 0.05f) << input;
    }
}

// The soldier makes no weapon sway: the first-person arms turn with the view and never trail behind it.
TEST_F(Movement, AFastTurnLeavesTheFirstPersonWeaponWithTheView) {
    // The arms hang under this holder, so sway would show as an offset of its local position. It
    // must be exactly zero one frame after each of four turns.
    const SceneObject* holder = Me().ModelController()->FirstLookModel().Owner().Parent();
    ASSERT_NE(holder, nullptr);
    for (int turn = 0; turn < 4; ++turn) {
        Play("look 90 0");
        RunFrames(1);
        EXPECT_EQ(holder->LocalPosition(), Vec3(0)) << turn;
    }
}

TEST_F(Movement, ASlideEndsByItselfAndNeedsAPause) {
    using enum SoldierMoveState;
    Play("key W down\n key LeftShift down\n wait 1\n key C");
    EXPECT_EQ(State(), Slip);
    // The right button during the slide must not start aiming. The key comes again after 0.9, when
    // the slide has ended but its pause has not, so the sprint simply goes on.
    Play("mouse Right\n wait 0.9\n key C");
    EXPECT_FALSE(Me().Aiming());
    EXPECT_EQ(State(), Sprint);
    Play("wait 1\n key C");
    EXPECT_EQ(State(), Slip);
}

TEST_F(Movement, WithoutHeadRoomACrouchGoesOnAsIfNothingWasAsked) {
    using enum SoldierMoveState;
    Play("key C");
    // Built only after the soldier has crouched. The beam is 0.2 thick around a height of 1.4, so
    // its underside is at 1.3, too low to stand up.
    SceneObject& beam = Build(R"({"components": {"BoxCollider": {"size": [9, 0.2, 9]}}})", {0, 1.4f, 0});
    const auto running = Record<RunningChanged>(Me());
    // Standing up, jumping and sprinting are each refused. A refused sprint must not announce
    // itself either, and the speed stays at the crouching share.
    Play("key C\n key Space\n key LeftShift");
    EXPECT_EQ(State(), Sit);
    EXPECT_TRUE(running->empty());
    EXPECT_FLOAT_EQ(Me().Settings()[Setting::MovingSpeed].Current(), 0.45f * kFullSpeed);

    beam.SetActive(false);
    Play("key C");
    EXPECT_EQ(State(), Walk);
}

TEST_F(Movement, VaultsAnObstacleOnlyWhenFacingIt) {
    using enum SoldierMoveState;
    // The wall is 1.6 high and reaches from 1.7 to 2.3 along z. The tagged trigger around it is
    // wider, so the soldier, placed at 1.3, starts inside it.
    Build(R"({"components": {"BoxCollider": {"size": [9, 1.6, 0.6], "center": [0, 0.8, 0]}}, "children": [
        {"name": "Zone", "tag": "tank", "layer": "Ignore Raycast", "position": [0, 0.6, 0],
         "components": {"CapsuleCollider": {"isTrigger": true, "axis": "X", "radius": 0.6, "height": 9}}}]})",
          {0, 0, 2});
    // Turned away by 50 degrees the same keys give a plain jump that stays on the near side.
    // Facing the wall he vaults it and ends beyond 2.5.
    for (const auto [yaw, state] : {std::pair{50.0f, InAir}, {0.0f, JumpOver}}) {
        Testing::PlaceOwnSoldier(*this, At({0, 0, 1.3f}), yaw);
        Play("key W down\n key Space\n wait 0.1");
        EXPECT_EQ(State(), state);
        Play("wait 0.8\n key W up\n wait 0.5");
        EXPECT_EQ(Place().z > 2.5f, state == JumpOver);
        EXPECT_NEAR(Place().y, 0, 0.05f);
    }
}

TEST_F(Movement, AJumpIsFreeAndAFallHurtsButNeverKills) {
    Play("key Space\n wait 0.3");
    EXPECT_NEAR(Place().y, 1.1f, 0.2f);
    RunSeconds(1);
    EXPECT_EQ(Me().HPSystem()->HitPoints(), 120);

    // A fall from 30 takes 60, so two falls go from 120 to 60 and then to 0. At 0 the soldier
    // still counts as alive.
    for (const int left : {60, 0}) {
        Testing::PlaceOwnSoldier(*this, At({0, 30, 0}), 0);
        RunSeconds(3);
        EXPECT_EQ(Me().HPSystem()->HitPoints(), left);
    }
    EXPECT_FALSE(Me().IsDead());
}

TEST_F(Movement, ThePitchStopsAt75Degrees) {
    // The input is far more than the range allows, so it is the limit that shows. Looking up
    // counts as negative.
    Play("look 0 9000\n wait 0.3");
    EXPECT_EQ(Me().MoveController()->CurrentVerticalAngle(), -75);
}

using Roaming = Testing::GameTest;

TEST_F(Roaming, RandomInputNeverSticksInTheMapOrFallsThroughIt) {
    using enum SoldierMoveState;
    // An entry that is listed twice is drawn twice as often. "key W down" has 2 chances in 12,
    // which favours walking forward.
    const std::string inputs[] = {"key W down", "key W down", "key W up", "key A down", "key A up",         "key S down",
                                  "key S up",   "key S up",   "key C",    "key Space",  "key LeftShift up", "key LeftShift down"};
    Play("skip to hangar");
    // The moves below wait 30 × 40 × 0.48 = 576 in all. The battle has to outlast them, and its
    // length is set before it is entered.
    IGameData::Options().battleDuration = 900;
    Play("enter battle alone");
    const Handle soldier = Testing::OwnSoldier(*this);
    // The fixed seed makes each run play the same moves, so a failure can be repeated.
    Random chance(7);
    for (int stretch = 0; stretch < 30; ++stretch) {
        Bounds roamed{soldier->Transform().Position(), Vec3(0)};
        for (int move = 0; move < 40; ++move) {
            Play(fmt::format("{}\n look {} 0\n wait 0.48", chance.Pick(inputs), chance.Range(-300, 300)));
            ASSERT_TRUE(soldier);
            const Vec3 feet = soldier->Transform().Position();
            roamed.Encapsulate(feet);
            ASSERT_GT(feet.y, -0.1f) << fmt::format("{}", feet);
            // A vault carries the soldier through the obstacle, so overlapping it is allowed in
            // this state.
            if (soldier->MoveController()->CurrentState() == JumpOver) continue;
            // The sphere reaches from 0.4 to 0.8 above the feet, clear of the floor and of low
            // steps, and is narrow enough that touching a wall from outside does not count.
            // Triggers are no walls.
            const auto walls =
                System<Physics>().OverlapSphere(feet + kUp * 0.6f, 0.2f, soldier->CheckObstacleMask(), Triggers::Ignore);
            ASSERT_TRUE(walls.empty()) << fmt::format("{} is in {}", feet, walls[0]->Owner().Path());
        }
        // 40 moves that cover no more than 1 in size mean that the soldier is stuck.
        EXPECT_GT(Length(roamed.Size()), 1) << fmt::format("{}", roamed.center);
    }
}

}  // namespace
}  // namespace Orv
