#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/register_navigation.h"
#include "engine/scene/world.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/vehicles/navigation/bot_checker_obstacles.h"
#include "game/vehicles/navigation/bot_mover.h"
#include "game/vehicles/navigation/movement_logic.h"
#include "game/vehicles/navigation/obstacle_polygon.h"
#include "game/vehicles/navigation/path_calculator.h"
#include "game/vehicles/navigation/path_manager.h"
#include "game/vehicles/navigation/steering.h"
#include "support/bot_movable_stub.h"
#include "support/firing_range.h"
#include "support/vehicle_fixture.h"

namespace Orv {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

/// Gives the corners that a test lays down, whatever is asked.
struct LaidPath final : ICalculatorPath {
    NavPath Calculate(const IBotMovable&, const Vec3&) override { return path; }
    NavPath Calculate(const IBotMovable&, const Vec3&, const Vec3&) override { return path; }

    NavPath path;
};

/// Corners along x, each leg as long as given.
std::vector<Vec3> Legs(std::initializer_list<float> lengths) {
    std::vector<Vec3> corners{Vec3(0)};
    for (const float length : lengths) corners.push_back(corners.back() + kRight * length);
    return corners;
}

class PathSections : public RangeTest {
protected:
    PathSections() { range.services.Bind<ICalculatorPath>().ToInstance(laid); }

    std::shared_ptr<PathManager> Plan(const std::vector<Vec3>& corners) {
        laid.path = {NavPath::Status::Complete, corners};
        auto manager = range.services.Make<PathManager>();
        EXPECT_TRUE(manager->BeginMove(unit, corners.back()));
        return manager;
    }

    LaidPath laid;
    BotMovableStub unit;
};

TEST_F(PathSections, EndWhereTheyReachSeventyFiveMetresAndShareTheirJoiningCorner) {
    const struct {
        std::vector<Vec3> corners;
        std::vector<Vec3> targets;
        std::size_t firstPoints;
    } cases[] = {{Legs({30, 30, 30, 30}), {{90, 0, 0}, {120, 0, 0}}, 4},
                 {Legs({200}), {{200, 0, 0}}, 2},
                 {Legs({20, 20}), {{40, 0, 0}}, 3}};
    for (const auto& [corners, targets, firstPoints] : cases) {
        const auto manager = Plan(corners);
        EXPECT_EQ(manager->Sections(), targets) << corners.size();
        EXPECT_EQ(manager->Path().size(), firstPoints) << corners.size();
    }
}

TEST_F(PathSections, StepIntoTheNextSectionPastItsSharedCorner) {
    const auto manager = Plan(Legs({30, 30, 30, 30}));
    for (int step = 0; step < 3; ++step) EXPECT_TRUE(manager->TakeNextPoint());
    EXPECT_EQ(manager->CurrentWaypoint(), Vec3(90, 0, 0));
    bool exists = false;
    EXPECT_EQ(manager->NextWaypoint(exists), Vec3(120, 0, 0)) << "the next section's target";
    EXPECT_TRUE(manager->TakeNextPoint());
    EXPECT_EQ(manager->IndexSection(), 1);
    EXPECT_EQ(manager->CurrentWaypoint(), Vec3(120, 0, 0));
    EXPECT_EQ(manager->PrevWaypoint(), Vec3(90, 0, 0));
    manager->NextWaypoint(exists);
    EXPECT_FALSE(exists);
    EXPECT_FALSE(manager->TakeNextPoint());

    laid.path = {NavPath::Status::Invalid, {Vec3(0)}};
    EXPECT_FALSE(manager->Recalculate()) << "one corner is no path";
    EXPECT_TRUE(manager->IsEmptyPath());
}

/// A movement logic that answers every frame with the decision that the test sets.
struct ScriptedLogic final : IMovementLogic {
    bool BeganMove() const override { return begun > 0; }
    bool BeginMove(const IBotMovable&, const Vec3&, const Vec3&) override { return ++begun, true; }
    ActionsOfMovement WhatShouldDo(const StatusMove&) override { return ++asked, decision; }
    bool ThisUnitIsMovingNow(const IBotMovable&) const override { return true; }

    int begun = 0;
    int asked = 0;
    ActionsOfMovement decision;
};

/// A mover on a laid path of two legs, with the battle's shared navigation services.
class Mover : public PathSections {
protected:
    Mover() {
        unit.transform = &range.Make("{}");
        laid.path = {NavPath::Status::Complete, Legs({30, 30})};
        range.services.Bind<PathManager>().ToNew<PathManager>().Transient();
        range.services.Bind<SteeringBehaviors>().ToNew<SteeringBehaviors>();
        range.services.Bind<ManagerBlockNavMesh>().ToNew<ManagerBlockNavMesh>();
        range.services.Bind<ICalculatorAxes>().ToNew<CalculatorAxes>();
    }
};

TEST_F(Mover, TakesTheLogicModuleThatTheBattleBindsAndObeysIt) {
    const auto inert = range.services.Make<BotMoverSimple>();
    EXPECT_FALSE(inert->BeginMove(unit, {60, 0, 0}, kRight)) << "no logic module is bound";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("модуля логики перемещения")));

    ScriptedLogic logic;
    range.services.Bind<IMovementLogic>().ToInstance(logic);
    const auto mover = range.services.Make<BotMoverSimple>();
    ASSERT_TRUE(mover->BeginMove(unit, {60, 0, 0}, kRight));
    EXPECT_EQ(logic.begun, 1);
    logic.decision.Pause = true;
    logic.decision.TakeNextPoint = true;
    const InputAxes paused = mover->GetAxes();
    EXPECT_EQ(paused.AxisX, 0);
    EXPECT_EQ(paused.AxisY, 0);
    EXPECT_EQ(mover->CurrentWaypoint(), Vec3(0)) << "a pause takes no step";
    logic.decision.Pause = false;
    logic.decision.RotateOnly = logic.decision.RotateOnlyFront = true;
    EXPECT_EQ(mover->GetAxes().AxisX, 1) << "it turns in place to the waypoint on its right";
    EXPECT_EQ(mover->CurrentWaypoint(), Vec3(30, 0, 0));
    logic.decision.EndMove = true;
    mover->GetAxes();
    EXPECT_TRUE(mover->EndedMove());
    EXPECT_EQ(logic.asked, 3);
}

/// A floor with a wall across the way, and a mesh for the tanks beside the walkers' one.
class TankMesh : public RangeTest {
protected:
    TankMesh() {
        RegisterNavigation(World::Current());
        range.Make(R"({"components": {"BoxCollider": {"size": [60, 1, 60], "center": [0, -0.5, 0]},
            "NavMeshSurface": {"agents": [{"name": "Tank", "radius": 2, "height": 2.5, "stepHeight": 0.4, "cellSize": 0.5}]}}})");
        range.Make(R"({"position": [0, 0, 10], "components": {"BoxCollider": {"size": [12, 3, 2], "center": [0, 1.5, 0]}}})");
        unit.transform = &range.Make("{}");
        calculator = range.services.Make<CalculatorPath>();
    }

    BotMovableStub unit;
    std::shared_ptr<CalculatorPath> calculator;
};

TEST_F(TankMesh, KnowsItsKindsOfWalkerByName) {
    EXPECT_EQ(NavMeshHelper::GetAgentTypeID("Tank"), 1);
    EXPECT_EQ(NavMeshHelper::GetAgentTypeID("Humanoid"), 0);
    EXPECT_EQ(NavMeshHelper::GetAgentTypeID("Boat"), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FLOAT_EQ(NavMeshHelper::GetAgentTypeSettings("Tank").radius, 2);
}

TEST_F(TankMesh, PlansRoundTheWallFromTheUnitToTheTarget) {
    const NavPath path = calculator->Calculate(unit, {0, 0, 20});
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Distance(path.corners.front(), Vec3(0)), 0.5f);
    EXPECT_LT(Distance(path.corners.back(), Vec3(0, 0, 20)), 0.5f);
    EXPECT_TRUE(std::ranges::any_of(path.corners, [](Vec3 corner) { return std::abs(corner.x) > 6; })) << "round the wall's end";
}

TEST_F(TankMesh, AMoveWithinOneStepRunsFromTheTargetToTheUnit) {
    const NavPath path = calculator->Calculate(unit, {3, 0, 0});
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(Distance(path.corners.front(), Vec3(3, 0, 0)), 0.5f) << "each end probes only the far one";
    EXPECT_LT(Distance(path.corners.back(), Vec3(0)), 0.5f);
}

TEST_F(TankMesh, TellsPointsOnTheMeshFromThoseOffIt) {
    CheckerOutNavMesh checker(range.services);
    EXPECT_TRUE(checker.Check(Vec3(0), NavMeshSurface::kWalkableArea));
    EXPECT_FALSE(checker.Check({0, 0, 45}, NavMeshSurface::kWalkableArea)) << "off the floor";
    EXPECT_FALSE(checker.Check({0, 0, 10}, NavMeshSurface::kWalkableArea)) << "inside the wall";
    EXPECT_FALSE(checker.Check(Vec3(0), 0)) << "in no area asked for";
}

using Avoidance = VehicleTest;

TEST_F(Avoidance, AVehicleSeesTheNearestVehicleAheadAndNoSoldiers) {
    UnitData near = loadout;
    near.playerId = 970;
    UnitData far = loadout;
    far.playerId = 971;
    auto& first = SpawnVehicle(near, {0, 0.05f, 14}, ViewOwner::Room);
    SpawnVehicle(far, {0, 0.05f, 27}, ViewOwner::Room);
    RunSeconds(0.5f);
    auto& checker = Get<BotCheckerObstaclesAvoidance>();
    EXPECT_EQ(checker.ActiveWrapCount(), 3u) << "three vehicles, and the soldier has none";

    BotMovableStub me;
    me.transform = &tank->Transform();
    me.playerId = tank->PlayerID();
    const auto ahead = checker.PotentialCollisionsDirection(me, kForward);
    ASSERT_TRUE(ahead.has_value());
    ASSERT_EQ(ahead->size(), 1u);
    EXPECT_EQ(ahead->front().Obstacle.Get(), first.ObstacleOuter()) << "the nearer of the two that the way ahead crosses";

    me.transform = &first.Transform();
    me.playerId = first.PlayerID();
    me.transform->SetRotation(Euler(0, 90, 0));
    RunFrames(2);
    const auto aside = checker.PotentialCollisionsDirection(me, kForward);
    ASSERT_TRUE(aside.has_value());
    EXPECT_TRUE(aside->empty()) << "nothing lies to its right";
}

/// A vehicle of the room, seen by the navigation as the bot that drives it.
struct DrivenBot final : BotMovableStub {
    explicit DrivenBot(TankControllerBK& vehicle) : vehicle(vehicle) {
        transform = &vehicle.Transform();
        playerId = vehicle.PlayerID();
    }
    IObstacle* Obstacle() const override { return vehicle->Obstacle(); }
    IObstacle* ObstacleOuter() const override { return vehicle->ObstacleOuter(); }
    std::vector<Vec3> GabaritPointsMove() const override { return vehicle->GabaritPointsMove(); }
    float Size(const Vec3& axis) const override { return vehicle->Size(axis); }

    Handle<TankControllerBK> vehicle;
};

using BotDriving = VehicleTest;

TEST_F(BotDriving, AMoverPlansOnTheTanksMeshAndDrivesRoundAWallToItsTarget) {
    Build(R"({"components": {"NavMeshSurface": {"agents": [{"name": "Tank", "radius": 2.5, "height": 2.5, "cellSize": 0.5}]}}})",
          {0, 0, 60});
    Build(R"({"components": {"BoxCollider": {"size": [14, 3, 2], "center": [0, 1.5, 0]}}})", {0, 0, 72});
    UnitData data = loadout;
    data.playerId = 975;
    auto& vehicle = SpawnVehicle(data, {0, 0.05f, 60}, ViewOwner::Room);
    RunSeconds(1);
    DrivenBot bot(vehicle);
    const auto mover = Container::Active().Make<BotMoverSimple>();
    const Vec3 target = At({0, 0, 86});
    ASSERT_TRUE(mover->BeginMove(bot, target, kForward));
    EXPECT_GE(mover->CurrentPath().size(), 3u) << "round the wall";

    float widest = 0;
    const bool arrived = RunUntil(
        [&] {
            const InputAxes axes = mover->GetAxes();
            vehicle.Reaction(
                Message::Axis,
                AxisMessage{.axis = Axis::Horizontal, .value = axes.AxisX, .sender = InputSender::Manager}.ToParameters());
            vehicle.Reaction(
                Message::Axis,
                AxisMessage{.axis = Axis::Vertical, .value = axes.AxisY, .sender = InputSender::Manager}.ToParameters());
            widest = std::max(widest, std::abs(vehicle.Transform().Position().x));
            return mover->EndedMove();
        },
        40);
    EXPECT_TRUE(arrived);
    EXPECT_LT(Distance(vehicle.Transform().Position() * Vec3(1, 0, 1), target * Vec3(1, 0, 1)), 3);
    EXPECT_GT(widest, 7) << "it went round the wall's end";
}

/// A bot standing at the origin, facing along z.
class Steering : public RangeTest {
protected:
    Steering() { unit.transform = &range.Make("{}"); }

    BotMovableStub unit;
    SteeringBehaviors steering;
    CalculatorAxes axes;
};

TEST_F(Steering, SeekGrowsWithTheAngleOffTheWaypointAndIsWholeFromTenDegrees) {
    const struct {
        float headingYaw;
        bool hasHeading;
        float length;
    } cases[] = {{0, true, 0}, {5, true, 0.5f}, {30, true, 1}, {0, false, 1}};
    for (const auto& [headingYaw, hasHeading, length] : cases) {
        steering.SetUnit(unit);
        steering.SetUnitTargetDirection(hasHeading ? Euler(0, headingYaw, 0) * kForward : Vec3(0));
        EXPECT_NEAR(Length(steering.Seek({0, 0, 20}).Steering), length, 0.01f) << headingYaw;
    }
    EXPECT_FLOAT_EQ(steering.Seek({0, 0, 20}).Weight, 0.055f) << "the unit's scaler";
}

TEST(SteeringForce, IsNullOnlyWhenEveryComponentIsZeroAndTakesANewWeight) {
    SteeringBehavior force("Seek", 1);
    EXPECT_TRUE(force.IsNull());
    for (const Vec3& tiny : {Vec3(0, 0, 1e-9f), Vec3(-1e-9f, 0, 0), Vec3(0, 1e-9f, 0)}) {
        force.Steering = tiny;
        EXPECT_FALSE(force.IsNull()) << fmt::format("{}", tiny);
    }
    force.SetWeight(0.08f);
    EXPECT_EQ(force.Weight, 0.08f);
}

TEST_F(Steering, AvoidancePushesAwayFromTheObstaclesCentre) {
    steering.SetUnit(unit);
    const ObstaclePolygon aside({{0, 0, 4}, {2, 0, 4}, {2, 0, 6}, {0, 0, 6}}, kForward);
    EXPECT_LT(Distance(steering.Avoidance(aside).Steering, -kRight), 0.01f);
    const ObstaclePolygon ahead({{-1, 0, 4}, {1, 0, 4}, {1, 0, 6}, {-1, 0, 6}}, kForward);
    EXPECT_EQ(steering.Avoidance(ahead).Steering, Vec3(0)) << "its centre lies on the way ahead";
}

TEST_F(Steering, AxesTurnTowardsTheHeadingAndMirrorTheTurnInReverse) {
    const struct {
        Vec3 heading;
        float turn, throttle;
    } drives[] = {{{0, 0, 1}, 0, 1},   {{0.2f, 0, 0.98f}, 0.6f, 1},    {{0.5f, 0, 0.5f}, 1, 1},
                  {{0, 0, -1}, 0, -1}, {{0.2f, 0, -0.98f}, -0.6f, -1}, {{1, 0, 0}, 0, 0}};
    for (const auto& [heading, turn, throttle] : drives) {
        const InputAxes sticks = axes.Calculate(unit, heading);
        EXPECT_NEAR(sticks.AxisX, turn, 0.001f) << fmt::format("{}", heading);
        EXPECT_EQ(sticks.AxisY, throttle) << fmt::format("{}", heading);
    }
    const struct {
        Vec3 heading;
        bool onlyFront;
        float turn;
    } turns[] = {{{0.3f, 0, -1}, false, -1}, {{-0.3f, 0, -1}, false, 1}, {{0.3f, 0, -1}, true, 1}, {{0.3f, 0, 1}, false, 1}};
    for (const auto& [heading, onlyFront, turn] : turns) {
        const InputAxes sticks = axes.CalculateOnlyRotate(unit, heading, onlyFront);
        EXPECT_EQ(sticks.AxisX, turn) << fmt::format("{}", heading) << onlyFront;
        EXPECT_EQ(sticks.AxisY, 0);
    }
}

using MovementLogic = VehicleTest;

TEST_F(MovementLogic, TurnsInPlaceOnlyWhenNeitherEndFacesAFarWaypoint) {
    DrivenBot bot(*tank);
    const Vec3 start = tank->Transform().Position();
    const auto decide = [&](Vec3 waypoint, float headingYaw, Vec3 previous) {
        const auto logic = Container::Active().Make<LogicModule>();
        EXPECT_TRUE(logic->IsCorrect());
        logic->BeginMove(bot, waypoint, kForward);
        const StatusMove status{.Sections = {waypoint},
                                .CurrentPath = {previous, waypoint},
                                .CurrentWaypoint = waypoint,
                                .PrevWaypoint = previous,
                                .IndexPoint = 1,
                                .TakedNewWaypoint = true,
                                .UnitTargetDirection = Euler(0, headingYaw, 0) * kForward};
        return logic->WhatShouldDo(status);
    };
    EXPECT_FALSE(decide(start + kForward * 20.0f, 170, start).RotateOnly) << "its back is ten degrees off, so it reverses";
    EXPECT_TRUE(decide(start + kForward * 30.0f, 170, start).RotateOnly) << "beyond 25 m only the front counts";
    EXPECT_TRUE(decide(start + kForward * 20.0f, 60, start).RotateOnly) << "above AngleRotationInPlace";
    EXPECT_FALSE(decide(start + kForward * 20.0f, 30, start).RotateOnly);
    const ActionsOfMovement reached = decide(start + kForward * 0.5f, 0, start);
    EXPECT_TRUE(reached.EndMove) << "the last point of the last section";
    EXPECT_FALSE(reached.TakeNextPoint);
    const ActionsOfMovement astray = decide(start + kRight * 150.0f + kForward * 150.0f, 0, start + kRight * 150.0f);
    EXPECT_TRUE(astray.RecalculateSectionPath) << "far outside the pipe round its path line";
    EXPECT_FALSE(astray.EndMove || astray.TakeNextPoint);
}

TEST_F(MovementLogic, PushingIntoAVehicleReplansTheSectionThenThePathThenPausesAndStartsAgain) {
    UnitData blocker = loadout;
    blocker.playerId = 976;
    SpawnVehicle(blocker, {1, 0.05f, 8}, ViewOwner::Room);
    RunSeconds(0.5f);
    const auto drive = [&](float throttle) {
        tank->Reaction(Message::Axis,
                       AxisMessage{.axis = Axis::Vertical, .value = throttle, .sender = InputSender::Manager}.ToParameters());
        RunFrames(2);
    };
    drive(1);
    ASSERT_FALSE(tank->GabaritPointsMove().empty()) << "its outline reaches out while it drives";
    DrivenBot bot(*tank);
    const Vec3 start = tank->Transform().Position();
    const Vec3 waypoint = start + kForward * 40.0f;
    const auto logic = Container::Active().Make<LogicModule>();
    logic->BeginMove(bot, waypoint, kForward);
    StatusMove status{.Sections = {waypoint},
                      .CurrentPath = {start, waypoint},
                      .CurrentWaypoint = waypoint,
                      .PrevWaypoint = start,
                      .IndexPoint = 1,
                      .TakedNewWaypoint = true,
                      .UnitTargetDirection = kForward};
    const ActionsOfMovement first = logic->WhatShouldDo(status);
    status.TakedNewWaypoint = false;
    EXPECT_TRUE(first.RecalculateSectionPath);
    EXPECT_FALSE(first.PotentialCollisions.empty());
    EXPECT_TRUE(logic->WhatShouldDo(status).RecalculateGlobalPath);
    EXPECT_TRUE(logic->WhatShouldDo(status).Pause);
    drive(0);
    const auto decideFor = [&](float seconds) {
        bool paused = true;
        RunUntil(
            [&] {
                paused = paused && logic->WhatShouldDo(status).Pause;
                return false;
            },
            seconds);
        return paused;
    };
    EXPECT_TRUE(decideFor(9.5f)) << "a pause lasts StuckTime, decision after decision";
    decideFor(1);
    drive(1);
    const ActionsOfMovement after = logic->WhatShouldDo(status);
    EXPECT_FALSE(after.Pause);
    EXPECT_TRUE(after.RecalculateSectionPath) << "after the pause the ladder starts again";
}

}  // namespace
}  // namespace Orv
