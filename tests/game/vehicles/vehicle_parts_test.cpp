#include "game/contracts/bots/i_bot_settings.h"
#include "game/vehicles/i_vehicle_logic.h"
#include "game/vehicles/navigation/bot_checker_obstacles.h"
#include "game/vehicles/navigation/gabarit_points.h"
#include "game/vehicles/navigation/i_movable.h"
#include "game/vehicles/navigation/obstacle_polygon.h"
#include "game/vehicles/turret_controller.h"
#include "support/bot_movable_stub.h"
#include "support/firing_range.h"

namespace Testing {

namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, fmt::format("is near {}", expected)) {
    return Distance(arg, expected) < 0.001f;
}

class Turret : public RangeTest {
protected:
    Turret() {
        turret.Init();
        turret.Init(settings);
    }

    /// The yaw and pitch after some steps of 0.02 seconds towards a direction.
    Vec2 Aim(float yaw, float pitch, int steps) {
        turret.ResetTurret();
        turret.SetTargetPoint(Euler(pitch, yaw, 0) * kForward * 100.0f);
        while (steps-- > 0) {
            turret.TurretRotation(0.02f);
            turret.CannonRotation(0.02f);
        }
        return {DeltaAngle(0, turret.Turret()->LocalEulerAngles().y), DeltaAngle(0, turret.Cannon()->LocalEulerAngles().x)};
    }

    Settings settings{{Setting::TurretSpeed, Clamper(50)}};
    TurretController& turret = *range
                                    .Make(R"({"components": {"TurretController": {}}, "children": [{"name": "Body", "children": [
        {"name": "Turret", "children": [{"name": "Cannon"}, {"name": "ShotPoint"}]}]}]})")
                                    .GetComponent<TurretController>();
};

TEST_F(Turret, TurnsAtItsSpeedsAndStopsOnTheTargetOrAtItsLimits) {
    const struct {
        float yaw, pitch;
        int steps;
        Vec2 expected;
    } cases[] = {{30, 0, 1, {0.7f, 0}},         {0, 10, 1, {0, 1}},   {0, 0.4f, 1, {0, 0.4f}},
                 {-120, -20, 300, {-120, -20}}, {0, 40, 99, {0, 15}}, {0, -80, 99, {0, -60}}};
    for (const auto& [yaw, pitch, steps, expected] : cases) {
        EXPECT_LT(Distance(Aim(yaw, pitch, steps), expected), 0.01f) << yaw << ", " << pitch;
    }
    EXPECT_EQ(turret.ShotPoint()->Parent(), turret.Cannon());
}

using Obstacles = RangeTest;

/// Two metres wide and four long.
ObstaclePolygon Hull(float x = 0) {
    return {{{x + 1, 0, 2}, {x - 1, 0, 2}, {x - 1, 0, -2}, {x + 1, 0, -2}}, kForward};
}

/// A bot's way ahead.
struct Way final : BotMovableStub {
    Way(Vec3 from, Vec3 to) : from(from), to(to) {}
    Vec3 Position() const override { return from; }
    Vec3 SeeAhead() const override { return to; }

    Vec3 from, to;
};

TEST_F(Obstacles, KnowWhatIsInsideAndWhatCrossesAnEdge) {
    const ObstaclePolygon hull = Hull();
    for (const Vec3& point : {Vec3(0), Vec3(0.9f, 7, -1.9f)}) EXPECT_TRUE(hull.Check(point));
    for (const Vec3& point : {Vec3(2, 0, 0), Vec3(-2, 0, 2), Vec3(0, 0, 3), Vec3(-2, 0, -4)}) EXPECT_FALSE(hull.Check(point));
    EXPECT_TRUE(hull.Check(Way({-5, 0, 0}, {0, 0, 0})));
    EXPECT_FALSE(hull.Check(Way({0, 0, -1}, {0, 0, 1})));
}

TEST_F(Obstacles, MoveAndTurnUntilTheyAreMerged) {
    ObstaclePolygon hull = Hull();
    hull.Move({5, 0, 0}, kRight);
    EXPECT_THAT(hull.Points(),
                ElementsAre(IsNear(Vec3(7, 0, -1)), IsNear(Vec3(7, 0, 1)), IsNear(Vec3(3, 0, 1)), IsNear(Vec3(3, 0, -1))));

    const ObstaclePolygon other = Hull(-10);
    EXPECT_FLOAT_EQ(hull.SqrDistance(&other), 145);
    const auto combined = hull.Combine(&other);
    EXPECT_TRUE(hull.ToMerge(&other));
    hull.Move(Vec3(0), kForward);
    EXPECT_THAT(hull.Points(), ElementsAre(Vec3(7, 0, 2), Vec3(7, 0, -2), Vec3(-11, 0, -2), Vec3(-11, 0, 2)));
    EXPECT_EQ(combined->Points(), hull.Points());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Obstacles, TwoPointsMakeNone) {
    const ObstaclePolygon line({Vec3(0), Vec3(1)}, kForward);
    EXPECT_FALSE(line.Check(Vec3(0.5f)));
    EXPECT_FALSE(line.Clone());
    EXPECT_EQ(line.SqrDistance(Vec3(0)), std::numeric_limits<float>::max());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Obstacles, AUnitInAGroupSeesTheRectangleOfTheOthersOnTheGround) {
    BotMovableStub me, other;
    me.playerId = 1;
    me.obstacleOuter = std::make_shared<ObstaclePolygon>(Hull());
    other.playerId = 2;
    other.obstacleOuter = std::make_shared<ObstaclePolygon>(std::vector<Vec3>{{5, 3, 2}, {3, 3, 2}, {3, 3, -2}, {5, 3, -2}},
                                                            kForward);  // On a ramp, 3 m up.
    ObstacleWrap group(100, 0), member(100, 1);
    group.SetAsDynamic(&me);
    member.SetAsDynamic(&other);
    group.SetAsJoint({&member});

    const auto seen = group.ObstaclesIgnoreUnit(&me);
    ASSERT_EQ(seen.size(), 1u) << "never its own polygon";
    EXPECT_THAT(seen.front()->Points(), ElementsAre(Vec3(5, 0, 2), Vec3(5, 0, -2), Vec3(3, 0, -2), Vec3(3, 0, 2)));
    EXPECT_EQ(group.ObstaclesIgnoreUnit(&other).front()->Points().front().y, 0) << "the other member sees the root's";
}

/// A unit with a throttle and a wheel.
struct Driven final : DummyUnit, IVehicleLogic {
    using DummyUnit::DummyUnit;
    bool BackInverse() const override { return false; }
    float YAxisAcceleration() const override { return throttle; }
    float XAxisAcceleration() const override { return steering; }

    float throttle = 0;
    float steering = 0;
};

/// The bots' tuning that a test sets.
struct Tuned final : SenderBase, IBotSettings {
    const BotTuning& Tuning() const override { return tuning; }

    BotTuning tuning;
};

TEST_F(Obstacles, AVehiclesOutlineFollowsItsPoseAndReachesAheadOfItsMotion) {
    auto& vehicle =
        range.Make(R"({"position": [10, 1, 0], "rotation": [0, 90, 0]})").AddComponent<Driven>(1, DummyUnit::Control::Mine);
    vehicle.bounds = Bounds::FromSize(Vec3(0), {2, 1, 4});
    EXPECT_THAT(*GabaritPointsCalculatorSix().Calculate(&vehicle),
                ElementsAre(IsNear(Vec3(12.6f, 1, -1.3f)), IsNear(Vec3(12.6f, 1, 1.3f)), IsNear(Vec3(10, 1, -1.3f)),
                            IsNear(Vec3(7.4f, 1, 1.3f)), IsNear(Vec3(7.4f, 1, -1.3f)), IsNear(Vec3(10, 1, 1.3f))));

    GabaritPointsCalculatorByMove motion;
    EXPECT_TRUE(motion.Calculate(&vehicle)->empty());
    vehicle.steering = 1;
    EXPECT_EQ(motion.Calculate(&vehicle)->size(), 2u);
    vehicle.throttle = 1;
    ASSERT_EQ(motion.Calculate(&vehicle)->size(), 5u);
    EXPECT_THAT(motion.Calculate(&vehicle)->back(), IsNear(Vec3(12, 1, 0)));

    // The bots' tuning sets how far ahead and aside the outline reaches.
    Tuned settings;
    settings.tuning.offsetGabaritPointsByMoveVertical = 5;
    settings.tuning.offsetGabaritPointsByMoveHorizontal = 3;
    range.services.Bind<IBotSettings>().ToInstance(settings);
    motion.Inject(range.services);
    vehicle.throttle = 0;
    const Vec3 aside = Normalized(Vec3(2, 0, -1)) * 3.0f;
    EXPECT_THAT(*motion.Calculate(&vehicle),
                ElementsAre(IsNear(Vec3(12.6f, 1, -1.3f) + aside), IsNear(Vec3(12.6f, 1, 1.3f) - aside)));
    vehicle.throttle = 1;
    EXPECT_THAT(motion.Calculate(&vehicle)->back(), IsNear(Vec3(15, 1, 0)));
}

TEST_F(Obstacles, AnOutlineIsWorkedOutAgainOnlyWhenTheVehicleHasMovedOrTurnedOrIsAnother) {
    auto& vehicle = range.Make(R"({"position": [0, 0, 0]})").AddComponent<Driven>(1, DummyUnit::Control::Mine);
    vehicle.bounds = Bounds::FromSize(Vec3(0), {2, 1, 4});
    GabaritPointsCalculatorFour outline;
    EXPECT_THAT(outline.Calculate(&vehicle)->front(), IsNear(Vec3(1.3f, 0, 2.6f)));

    // The body is read again only once the pose has changed by more than a hair.
    vehicle.bounds = Bounds::FromSize(Vec3(0), {4, 1, 8});
    vehicle.Transform().SetPosition({1e-6f, 0, 0});
    vehicle.Transform().SetEulerAngles({0, 0.1f, 0});
    EXPECT_THAT(outline.Calculate(&vehicle)->front(), IsNear(Vec3(1.3f, 0, 2.6f)));
    vehicle.Transform().SetEulerAngles({0, 90, 0});
    EXPECT_THAT(outline.Calculate(&vehicle)->front(), IsNear(Vec3(5.2f, 0, -2.6f)));

    auto& twin =
        range.Make(R"({"position": [0, 0, 0], "rotation": [0, 90, 0]})").AddComponent<Driven>(2, DummyUnit::Control::Mine);
    twin.bounds = Bounds::FromSize(Vec3(0), {2, 1, 4});
    EXPECT_THAT(outline.Calculate(&twin)->front(), IsNear(Vec3(2.6f, 0, -1.3f)));
}

}  // namespace

}  // namespace Testing
