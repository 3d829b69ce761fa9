/*
 * Drives tank bots through real battle time and checks how their brains choose states, targets,
 * tactics and ways. The scene fixture lays a navigation mesh, marks a start point and lists a bot
 * player, and a test then spawns that player's vehicle with the behaviour it wants. Data flows
 * from the vehicle to its brain, on to the current behaviour and state, and back as move orders,
 * aiming reports and shots. A lesson has to be bound before the bot is spawned, because the
 * tutorial behaviour exists only when there is one.
 */
#include "game/bots/conditions/bot_condition_message.h"
#include "game/bots/conditions/bot_conditions.h"
#include "game/bots/vehicle/attack_tactics.h"
#include "game/bots/vehicle/bot_behaviour.h"
#include "game/bots/vehicle/tank_bot_ai.h"
#include "game/bots/vehicle/tank_bot_controller.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/bots/target_aimed_event.h"
#include "game/contracts/hangar/i_battle_tutorial.h"
#include "game/vehicles/navigation/bot_mover.h"
#include "game/vehicles/navigation/steering.h"
#include "support/vehicle_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

// The same id goes to the listed player, to the vehicle's data and into the aiming reports; if
// they differed, the brain would take its own reports for another unit's.
constexpr int kBotId = 975;
constexpr Vec3 kBotPlace{0, 0.05f, 45};

/// The bots' side of a first battle: the points that its bots drive between.
class LessonPoints final : public IBattleTutorial {
public:
    explicit LessonPoints(std::vector<Vec3> points) : m_points(std::move(points)) {}
    void Skip(bool) override {}
    // Returned by reference, so the empty list lives in a member: this lesson names no
    // consumables.
    const std::vector<int>& ConsumableIds() const override { return m_consumables; }
    std::vector<Vec3> BotPoints() const override { return m_points; }

private:
    std::vector<Vec3> m_points;
    std::vector<int> m_consumables;
};

/// The tanks' mesh under the player's vehicle, the enemy team's start point 28 m ahead of it, and a bot player of that team.
class TankBotScene : public VehicleTest {
protected:
    void SetUp() override {
        // The base goes first, since the steps below use the services, the loadout and the place
        // of the player's vehicle that it prepares.
        VehicleTest::SetUp();
        auto& list = Get<IPlayerListInfo>();
        // The teams are 0 and 1, so subtracting from 1 gives the other one: 1 - 0 = 1 and 1 - 1 =
        // 0.
        const int team = 1 - list.MyTeam();
        // The agent's radius of 2.5 m is also the margin that the mesh keeps from obstacles, and
        // the test with the wall relies on it.
        Build(
            R"({"components": {"NavMeshSurface": {"agents": [{"name": "Tank", "radius": 2.5, "height": 2.5, "cellSize": 0.5}]}}})",
            {0, 0, 40});
        // The tag carries the team's number, which ties the point to the bot's side.
        Build(fmt::format(R"({{"tag": "BotPoint{}"}})", team), {0, 0, 28});
        const auto player = std::make_shared<PlayerData>(PlayerDetails{.id = kBotId, .name = "Tank bot", .isBot = true});
        player->Init(Get<IBattleController>().GameStat());
        player->SetTeam(team);
        // The player is entered twice, among all players and in his team, because the two lists
        // are kept separately.
        list.PlayersData().push_back(player);
        list.Teams()[team].push_back(player);
    }

    /// Made as the network makes a bot's vehicle: the loadout, then the behaviour.
    template <class Vehicle = TankBotControllerBK>
    Vehicle& SpawnBot(BotBehaviours behaviour, Vec3 place = kBotPlace, const std::string& path = "Vehicles/TankBot") {
        // A copy of the player's loadout under the bot's id, so both tanks are equally equipped
        // and differ only in who owns them.
        UnitData data = loadout;
        data.playerId = kBotId;
        // The order of the creation data counts: the loadout comes first and the behaviour second.
        // The path and the template argument belong together as well, since the component of that
        // type is fetched from the object and dereferenced.
        SceneObject* made =
            Rooms().Objects().Instantiate(path, At(place), Euler(0, 0, 0), ViewOwner::Room, {Box(data), Value(behaviour)});
        Require(made != nullptr, "the bot's vehicle is not made");
        return *made->GetComponent<Vehicle>();
    }

    /// Makes this battle the first one, whose lesson sends its bots between the points.
    static void BeginLesson(std::vector<Vec3> points) {
        // Has to run before SpawnBot: a tutorial bot made without a lesson gets no tutorial
        // behaviour and keeps the one for targets.
        Container::Active().Bind<IBattleTutorial>().ToInstance(std::make_shared<LessonPoints>(std::move(points)));
    }

    // Multiplying by (1, 0, 1) removes the height, so a vehicle that sits a little above the
    // ground is still at its point. From (0, 0, 0) to (3, 5, 4) the result is 5.
    static float FlatDistance(Vec3 from, Vec3 to) { return Distance(from * Vec3(1, 0, 1), to * Vec3(1, 0, 1)); }
};

/// A tank bot of the enemy team, 45 m ahead of the player's vehicle, that takes targets.
class TankBot : public TankBotScene {
protected:
    void SetUp() override {
        TankBotScene::SetUp();
        bot = &SpawnBot(BotBehaviours::Target);
        // Gives the vehicle time to settle and its brain to be there before a test asks for it.
        RunSeconds(1.5f);
    }

    // Both accessors look the brain and the behaviour up afresh on each call, so a test sees a
    // change of behaviour at once. They dereference directly and need a bot that still exists.
    BotAI& Brain() const { return *bot->BotAI(); }
    BotBehaviour& Behaviour() const { return *Brain().CurrentBehaviour; }

    Handle<TankBotControllerBK> bot;
};

TEST_F(TankBot, DrivesToItsStartPointThenTakesTheNearestEnemyAndFiresWhenItsGunIsOnIt) {
    ASSERT_EQ(Brain().CurrentState, Brain().NormalStateOf.get());
    std::vector<TargetAimedEvent> reports;
    // The handler writes into a local vector, which is why the subscription is ended on the last
    // line of the test.
    Dispatcher::Subscribe(EventId::TargetAimed, *tank, [&](const TargetAimedEvent& report) { reports.push_back(report); });
    Behaviour().OnBattleStart();
    EXPECT_FALSE(Behaviour().ReachedStartingPoint());
    // The way from 45 m to the start point at 28 m is 17 m, for which 30 s leave plenty of room.
    ASSERT_TRUE(RunUntil([&] { return Behaviour().ReachedStartingPoint(); }, 30));
    EXPECT_LT(FlatDistance(bot->Transform().Position(), At({0, 0, 28})), 3);
    RunFrames(2);
    EXPECT_EQ(Behaviour().Target(), tank.Get()) << "the player's vehicle is nearer than the enemy soldier";

    BusRecorder shots;
    bot->AddSubscriber(shots);
    ASSERT_TRUE(RunUntil([&] { return Brain().TargetAimed; }, 10)) << "its turret turns onto the target and its gun tells so";
    ASSERT_FALSE(reports.empty());
    const TargetAimedEvent onto = reports.back();
    EXPECT_EQ(onto.aimerId, kBotId);
    EXPECT_EQ(onto.targetId, tank->PlayerID());
    EXPECT_TRUE(onto.isOnEnemy);
    EXPECT_TRUE(onto.isWeaponReady) << "its gun is ready";
    EXPECT_EQ(bot->AimPoint().Target(), tank.Get());
    RunSeconds(2);
    EXPECT_GE(shots.Of(Message::WeaponUsed).size(), 2u) << "a shot every 0.2 to 0.8 s, and the gun's own rate";

    // After the target's death the last report must name no target, which is -1. The shots are
    // counted only then, so that those fired while it was alive do not spoil the comparison.
    tank->Death(enemy->PlayerID());
    EXPECT_TRUE(RunUntil([&] { return !Brain().TargetAimed; }, 3)) << "a dead unit is no target";
    EXPECT_EQ(reports.back().targetId, -1);
    EXPECT_FALSE(reports.back().isOnEnemy);
    const std::size_t fired = shots.Of(Message::WeaponUsed).size();
    RunSeconds(1);
    EXPECT_EQ(shots.Of(Message::WeaponUsed).size(), fired);
    Dispatcher::Unsubscribe(EventId::TargetAimed, *tank);
}

TEST_F(TankBot, TakesRevengeOnItsAttackerForAWhileAndStaysOnAOneShotTargetUntilItDies) {
    // With a chance of 0.85 for each hit, forty misses in a row are practically impossible. The
    // loop stops at the first success, so no further hit touches the state once revenge has begun.
    for (int hit = 0; hit < 40 && Brain().CurrentState != Brain().RevengeStateOf.get(); ++hit)
        Behaviour().UnitTakesDamage(kBotId, enemy->PlayerID());
    ASSERT_EQ(Brain().CurrentState, Brain().RevengeStateOf.get()) << "85 in a hundred hits start it";
    EXPECT_EQ(Behaviour().Target(), enemy.Get());
    EXPECT_TRUE(RunUntil([&] { return Brain().CurrentState == Brain().NormalStateOf.get(); }, 3.5f)) << "at most 3 s";

    // 180 damage against 150 hit points and no armour makes one shot deadly. The distance is then
    // the only condition left, and the first check, at 45 m, shows that it holds the state back.
    bot->Settings()[Setting::Damage] = Clamper(180, 180, 240);
    tank->HPSystem()->SetArmor(0);
    tank->HPSystem()->SetHitPoints(150);
    RunFrames(5);
    EXPECT_EQ(Brain().CurrentState, Brain().NormalStateOf.get()) << "one shot of 180 would kill it, but it is 45 m off";
    // Puts the target 15 m in front of the bot, inside the 20 m limit, and changes nothing else.
    tank->Transform().SetPosition(bot->Transform().Position() + bot->Transform().Forward() * 15.0f);
    RunFrames(2);
    EXPECT_EQ(Brain().CurrentState, Brain().OneShotKillStateOf.get()) << "within 20 m";
    EXPECT_EQ(Behaviour().Target(), tank.Get());
    tank->Death(enemy->PlayerID());
    RunFrames(2);
    EXPECT_EQ(Brain().CurrentState, Brain().NormalStateOf.get());
}

TEST_F(TankBot, ItsBehaviourHearsNoKillsOfItsTarget) {
    for (int hit = 0; hit < 40 && Brain().CurrentState != Brain().RevengeStateOf.get(); ++hit)
        Behaviour().UnitTakesDamage(kBotId, enemy->PlayerID());
    ASSERT_EQ(Brain().CurrentState, Brain().RevengeStateOf.get());
    // The news names the target as the victim although he is still alive. A behaviour that
    // listened to it would leave the revenge state here.
    Dispatcher::Send(EventId::UnitKilled, ShellHitEvent{.hit = ShellHitInfo{.victimId = enemy->PlayerID(), .attackerId = 1}});
    EXPECT_EQ(Brain().CurrentState, Brain().RevengeStateOf.get()) << "it looks again only when its target is dead";
}

TEST_F(TankBot, ItsBehavioursShareOneConsumableWatchThatHearsTheConditionsUntilItsAgressorIsGone) {
    auto& conditions = Get<BotConditions>();
    // Reports each condition of consumable 51 as holding for this bot, through the same sender
    // that the battle's conditions use.
    const auto sayHolds = [&] {
        for (const auto& condition : conditions.Model().GetConsumableConditions().at(51).Conditions()) {
            conditions.Sender().Event(Message::BotConditionChanged,
                                      Pack(BotConditionMessage{.conditionId = condition->ID(), .botId = kBotId, .holds = true}));
        }
    };
    const std::shared_ptr<IUseConsumableBotEvent> watch = Brain().ConsumableUse();
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(Brain().FighterBehaviour->ConsumableUse(), watch.get()) << "one for the brain";
    EXPECT_EQ(Brain().AgressorBehaviour->ConsumableUse(), watch.get());
    std::vector<int> used;
    // Asks to be told when consumable 51 may be used; the callback collects the ids, so an empty
    // list means that no request was answered.
    watch->ToNotifyWhenToUseConsumables(kBotId, {51}, [&](int id) { used.push_back(id); });
    sayHolds();
    EXPECT_THAT(used, testing::ElementsAre(51)) << "the battle's conditions reach it";

    // Asked once more, so that a request is certainly waiting when the agressor behaviour goes.
    watch->ToNotifyWhenToUseConsumables(kBotId, {51}, [&](int id) { used.push_back(id); });
    // The test itself still holds the watch, so silence afterwards means that the requests were
    // withdrawn and not that the watch is gone.
    Brain().AgressorBehaviour.reset();
    used.clear();
    sayHolds();
    EXPECT_TRUE(used.empty()) << "the agressor behaviour lets go of the requests when it goes, as it does with its brain";
}

TEST_F(TankBot, DrawsItsTacticByTheChancesAndDrivesAsItSays) {
    // The draws sit on the borders of the ranges: up to 15 the bot attacks from the spot, from 16
    // to 50 it goes head on, and from 51 it stays nearby. A reach of 0 means that the bot is sent
    // to the target's own position.
    const struct {
        int draw;
        const std::type_info* kind;
        float reach;  ///< Metres from the target that the tactic may send the bot to.
    } draws[] = {{1, &typeid(AttackFromTheSpot), 0}, {15, &typeid(AttackFromTheSpot), 0}, {16, &typeid(ForeheadAttack), 0},
                 {50, &typeid(ForeheadAttack), 0},   {51, &typeid(NearbyAttack), 50},     {99, &typeid(NearbyAttack), 50}};
    for (const auto& [draw, kind, reach] : draws) {
        // A fresh checker for each draw, so that no tactic chosen earlier can affect the next.
        const auto checker = Container::Active().Make<AttackTacticsChecker>();
        IAttackTactic* tactic = checker->TacticFor(draw);
        ASSERT_NE(tactic, nullptr) << draw;
        EXPECT_EQ(typeid(*tactic), *kind) << draw;
        // The bot is stopped and its aim cleared first; if it is moving afterwards, the tactic has
        // set it off.
        Brain().StopMove();
        Brain().TargetAimed = false;
        tactic->NewTarget(Brain(), *tank);
        // The last centimetre allows for rounding, which matters where the reach is 0.
        EXPECT_LE(FlatDistance(Brain().TargetMove(), tank->Transform().Position()), reach + 0.01f) << draw;
        EXPECT_FALSE(Brain().IsStoped()) << draw;
    }
}

TEST_F(TankBotScene, OnThePlainDriveTheBrainsSticksAndTheAimingReportsStandInForThePlayers) {
    auto& plain = SpawnBot<TankBotController>(BotBehaviours::RotateInPlace, {20, 0.05f, 45}, "Vehicles/TankBotPlain");
    RunSeconds(1.5f);
    BotAI& brain = *plain.BotAI();
    // On the master the brain is the thinking kind; the dummy kind is ruled out separately, in
    // case one type derives from the other.
    EXPECT_NE(dynamic_cast<TankBotAI*>(&brain), nullptr);
    EXPECT_EQ(dynamic_cast<DummyTankBotAI*>(&brain), nullptr) << "this client is the master";
    EXPECT_EQ(brain.CurrentBehaviour, brain.RotateInPlaceBehaviour.get()) << "the behaviour of its creation data";
    EXPECT_EQ(brain.CurrentState, brain.NormalStateOf.get());

    // The value given to the brain comes out unchanged on the vehicle's X axis, while the Y axis
    // and the fire button stay untouched.
    brain.Rotate(0.5f);
    EXPECT_EQ(plain.XAxisControl(), 0.5f);
    EXPECT_EQ(plain.YAxisControl(), 0);
    EXPECT_FALSE(plain.FireButtonPressed());
    brain.MoveTo(At({20, 0, 80}), true);
    EXPECT_EQ(brain.TargetMove(), Vec3(0)) << "the mover steers only the arcade drive";

    // The bot is only the target of this report. What counts is the aimer's id, so its own flag
    // must stay down until the next report, where it is the aimer.
    Dispatcher::Send(
        EventId::TargetAimed,
        TargetAimedEvent{.aimerId = enemy->PlayerID(), .targetId = kBotId, .isOnEnemy = true, .isWeaponReady = true});
    EXPECT_FALSE(brain.TargetAimed) << "another unit's report";
    Dispatcher::Send(EventId::TargetAimed,
                     TargetAimedEvent{.aimerId = kBotId, .targetId = tank->PlayerID(), .isOnEnemy = true, .isWeaponReady = true});
    EXPECT_TRUE(brain.TargetAimed);
}

TEST_F(TankBotScene, InTheFirstBattleATutorialBotDrivesFromPointToPointAndNeitherTargetsNorFires) {
    const std::vector<Vec3> points = {At({-14, 0, 62}), At({14, 0, 62})};
    BeginLesson(points);
    auto& tutor = SpawnBot(BotBehaviours::TutorialBot);
    RunFrames(2);
    BotAI& brain = *tutor.BotAI();
    ASSERT_NE(brain.TutorialBehaviour, nullptr);
    EXPECT_EQ(brain.CurrentBehaviour, brain.TutorialBehaviour.get());
    BusRecorder shots;
    tutor.AddSubscriber(shots);

    int arrivals = 0;
    // The brain gets the lesson's points unaltered, so its target can be found among them by exact
    // comparison.
    Vec3 heading = brain.TargetMove();
    EXPECT_TRUE(std::ranges::find(points, heading) != points.end()) << "it sets off at once";
    // The condition also does the checking: whenever the target changes, the bot must stand within
    // 3 m of the point it was heading for. It ends the run after two changes; if time runs out
    // first, the count of arrivals below fails.
    RunUntil(
        [&] {
            if (brain.TargetMove() == heading) return false;
            EXPECT_LT(FlatDistance(tutor.Transform().Position(), heading), 3) << "it turns to the next point once there";
            heading = brain.TargetMove();
            EXPECT_TRUE(std::ranges::find(points, heading) != points.end());
            return ++arrivals == 2;
        },
        90);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(brain.CurrentBehaviour->Target(), nullptr);
    EXPECT_TRUE(shots.Of(Message::WeaponUsed).empty());
}

TEST_F(TankBotScene, WithoutALessonATutorialBotKeepsTheTargetBehaviour) {
    auto& bot = SpawnBot(BotBehaviours::TutorialBot);
    RunFrames(2);
    EXPECT_EQ(bot.BotAI()->TutorialBehaviour, nullptr);
    EXPECT_EQ(bot.BotAI()->CurrentBehaviour, bot.BotAI()->TargetBehaviour.get());
}

TEST_F(TankBotScene, TurnsOnTheSpotTowardsAPointFarOffItsHeadingAndThenDrivesThere) {
    // The goal is 20 m to the side at the bot's own depth of 45, and the bot is spawned with a yaw
    // of 0, so the goal lies at 90 degrees to its heading.
    const Vec3 goal = At({20, 0, 45});
    BeginLesson({goal});
    auto& bot = SpawnBot(BotBehaviours::TutorialBot);
    RunFrames(1);
    const Vec3 start = bot.Transform().Position();
    // DeltaAngle gives the shortest signed turn, so a yaw of 350 counts as 10 degrees and not as a
    // large turn.
    ASSERT_TRUE(RunUntil([&] { return std::abs(DeltaAngle(0, bot.Transform().EulerAngles().y)) > 30; }, 3))
        << "the point lies at right angles to both its ends, beyond AngleRotationInPlace";
    EXPECT_LT(FlatDistance(bot.Transform().Position(), start), 0.5f) << "it turned where it stood";
    EXPECT_TRUE(RunUntil([&] { return FlatDistance(bot.Transform().Position(), goal) < 3; }, 20));
}

TEST_F(TankBotScene, WithoutWheelsABotsAxesKeepTheirValueWhateverItsBrainSays) {
    const Vec3 goal = At({20, 0, 45});
    BeginLesson({goal});
    auto& bot = SpawnBot(BotBehaviours::TutorialBot);
    // The goal is the same as in the test of turning on the spot, so the missing wheels are what
    // keeps this bot still.
    bot.InitWheels(false);
    const Vec3 start = bot.Transform().Position();
    RunSeconds(3);
    EXPECT_EQ(bot.XAxisAcceleration(), 0);
    EXPECT_EQ(bot.YAxisAcceleration(), 0);
    EXPECT_LT(FlatDistance(bot.Transform().Position(), start), 0.5f) << "the drive's filter moves its axes by a step of 0";
}

TEST_F(TankBotScene, WorksItsWayOutWhenWedgedAgainstAVehicle) {
    const Vec3 goal = At({0, 0, 80});
    BeginLesson({goal});
    UnitData blocker = loadout;
    // An id of its own, so that the blocker is not taken for the bot. It stands at 52, 7 m ahead
    // on the straight line from 45 to 80.
    blocker.playerId = 976;
    SpawnVehicle(blocker, {0, 0.05f, 52}, ViewOwner::Room);
    auto& wedged = SpawnBot(BotBehaviours::TutorialBot);
    const IBotMover& mover = wedged.BotAI()->Mover();
    // Two points are a start and an end with no bend between them, which proves that the first
    // plan ignores the blocker.
    ASSERT_EQ(mover.CurrentPath().size(), 2u) << "the mesh does not know of vehicles, so the way runs straight through it";
    float widest = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            // The path is replaced with each new plan, so it is read on every check, and the
            // largest sideways value is kept even after the detour is over.
            for (const Vec3& point : mover.CurrentPath()) widest = std::max(widest, std::abs(point.x));
            return FlatDistance(wedged.Transform().Position(), goal) < 3;
        },
        60));
    EXPECT_GT(widest, 3) << "pushing into the vehicle, it planned again from a point beside it";
}

TEST_F(TankBotScene, FindsItsWayBackWhenPutOffTheMesh) {
    const Vec3 goal = At({0, 0, 80});
    BeginLesson({goal});
    // The wall is 2 m deep around 60 and so begins at 59. With a margin of 2.5 m the mesh ends at
    // about 56.5, and a bot placed at 57.5 stands off it.
    Build(R"({"components": {"BoxCollider": {"size": [30, 3, 2], "center": [0, 1.5, 0]}}})", {0, 0, 60});
    auto& bot = SpawnBot(BotBehaviours::TutorialBot);
    RunSeconds(1);
    // Side on to the wall, with its centre and its near corners in the margin that the mesh keeps from it.
    bot.Transform().SetPosition(At({0, 0.05f, 57.5f}));
    bot.Transform().SetRotation(Euler(0, 90, 0));
    // One frame lets the new position take effect before the seeker is asked.
    RunFrames(1);
    auto& seeker = Container::Active().Get<ISeekerPointOnNavMesh>("SeekerPointOnNavMeshByObstacle");
    const auto onMesh = seeker.GetPointsOnNavMesh(&bot, bot.AreaMask());
    ASSERT_TRUE(onMesh.has_value());
    // Two points are found although the centre is off the mesh, so the bot has somewhere to return
    // to before it plans the way round the wall.
    EXPECT_EQ(onMesh->size(), 2u);
    EXPECT_TRUE(RunUntil([&] { return FlatDistance(bot.Transform().Position(), goal) < 3; }, 60));
}

}  // namespace
}  // namespace Orv
