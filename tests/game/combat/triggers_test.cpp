/*
 * Lets units walk into trigger volumes, and checks slow motion and the drawing of bonus points.
 * Volume() makes a trigger around one component, and Enter() spawns a unit inside it and runs a
 * few frames, so that the overlap is noticed before the test goes on. The unit's kind of control
 * decides whether a trigger answers to it. Slow motion changes one time scale for everything, so
 * its tests also check that the scale returns to 1.
 */
#include "game/combat/bonus_points.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/combat/triggers/action_triggers.h"
#include "game/combat/triggers/time_dispatcher.h"
#include "support/firing_range.h"

namespace Testing {

namespace {

using Control = DummyUnit::Control;
using testing::ElementsAre;

/// It enters a volume with two colliders at once.
constexpr auto kWalker = R"({"components": {"CharacterController": {}}, "children": [
    {"name": "Head", "components": {"SphereCollider": {}, "RigidBody": {"isKinematic": true}}}]})";

class Triggers : public RangeTest {
protected:
    SceneObject& Volume(std::string_view component) {
        // The component's text goes in beside the collider, so it has to be a name with its value
        // and no braces around the pair.
        return range.Make(fmt::format(R"({{"components": {{"BoxCollider": {{"isTrigger": true}}, {}}}}})", component));
    }

    DummyUnit& Enter(int player, Control control) {
        DummyUnit& unit = range.Spawn(player, control, kWalker);
        RunFrames(3);
        return unit;
    }
};

// Peers learn of the death from the unit's own state; a kill zone that told them too would count it twice in their feed.
TEST_F(Triggers, AKillZoneKillsEachLivingUnitThatThisClientAnswersForOnceAndTellsNoPeer) {
    std::vector<ShellHitInfo> killedHere;
    Dispatcher::Subscribe(EventId::UnitKilled, range, [&](const ShellHitEvent& kill) { killedHere.push_back(kill.hit.value()); });
    Volume(R"("UnitDeathTrigger": {})");
    // Marked dead before a frame has run, so the zone never meets this bot alive.
    range.Spawn(902, Control::MyBot, kWalker).isDead = true;
    Enter(1, Control::Mine);
    Enter(2, Control::Remote);
    Enter(900, Control::MyBot);
    Enter(901, Control::RemoteBot);

    EXPECT_THAT(killedHere,
                ElementsAre(ShellHitInfo{1, 1, 10000, ShellType::None}, ShellHitInfo{900, 900, 10000, ShellType::None}));
    EXPECT_THAT(range.sent, testing::IsEmpty());
}

TEST_F(Triggers, ACameraTriggerFiresOnceAndForTheOwnUnitOnly) {
    MessageLog camera;
    range.services.Get<ITriggerSystem>().AddSubscriber(camera);
    SceneObject& volume = Volume(R"("ActionTriggerCamera": {"message": "CameraFocus", "lookTarget": ".", "timer": 2})");
    Enter(900, Control::MyBot);
    EXPECT_TRUE(camera.heard.empty());

    Enter(1, Control::Mine);
    ASSERT_EQ(camera.heard.size(), 1u);
    EXPECT_EQ(camera.heard[0].first, Message::CameraFocus);
    // The "." of the look target is the volume itself and the 2 is its timer. The 0.5 and 3 are
    // not in the description above, so they are the component's defaults.
    EXPECT_THAT(camera.heard[0].second.Values(), ElementsAre(Value(volume), Value(), 2.0f, 0.5f, 3.0f));
    EXPECT_FALSE(volume.IsActive());
}

TEST_F(Triggers, ASlowMotionTriggerComesBackEvenFromAStandstill) {
    Volume(R"("ActionTriggerSlomo": {"value": 0, "timer": 5})");
    Enter(1, Control::Mine);
    RunSeconds(4);
    EXPECT_LT(Time::Scale(), 0.05f);
    // At a scale near 0 hardly any scaled time passes, so the way back must not have to wait for
    // it.
    RunSeconds(15);
    EXPECT_EQ(Time::Scale(), 1);
}

using SlowMotion = RangeTest;

TEST_F(SlowMotion, HoldsItsTargetOrTheLowestScaleAndEasesBack) {
    auto& time = range.services.Get<ITimeDispatcher>();
    // A target of 0.3 is held as it is, while 0.05 is raised to 0.2.
    for (const auto& [target, held] : {std::pair{0.3f, 0.3f}, {0.05f, 0.2f}}) {
        MessageLog log;
        time.AddSubscriber(log);
        EXPECT_TRUE(time.Slomo(0.5f, target, 2, 0.5f));
        EXPECT_GT(Time::Scale(), 0.9f);
        RunSeconds(1.5f);
        EXPECT_EQ(Time::Scale(), held);
        // Refused while one is running, and without a trace: the log still ends with two messages.
        EXPECT_FALSE(time.Slomo(1, 1, 1, 1));

        RunSeconds(3);
        EXPECT_EQ(Time::Scale(), 1);
        ASSERT_EQ(log.heard.size(), 2u);
        EXPECT_EQ(log.heard[0].second.Get<SlomoState>(), SlomoState::Full);
    }
}

TEST_F(SlowMotion, EndsWithTheBattle) {
    range.services.Get<ITimeDispatcher>().Slomo(0.5f, 0.3f, 2, 0.5f);
    // Short enough that the scene goes away while the slowdown is still on.
    RunSeconds(0.2f);
    world.Unload(*range.scene);
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
}

using Bonuses = RangeTest;

TEST_F(Bonuses, OnlyFreePointsAreDrawnAndNoneWhenAllAreTaken) {
    range.Make(R"({"components": {"BonusPoints": {}}, "children": [
        {"name": "Point0"}, {"name": "Point1", "position": [4, 0, 0]}, {"name": "Point2"}, {"name": "Bonus1"}]})");
    // Point1 already has the number 1 when Bonus1 comes with it again.
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid bonus point number (1)"));
    // Point 1 is locked twice, yet one unlocking below frees it, so locks are not counted. With a
    // single free point the random draw has a certain result.
    for (const int index : {0, 1, 1, 2}) BonusPoints::LockPoint(index);
    EXPECT_FALSE(BonusPoints::GetRandomPoint());

    BonusPoints::UnlockPoint(1);
    const auto point = BonusPoints::GetRandomPoint();
    ASSERT_TRUE(point);
    EXPECT_EQ(point->index, 1);
    EXPECT_EQ(point->position, Vec3(4, 0, 0));
}

}  // namespace

}  // namespace Testing
