#include "game/bots/vehicle/attack_tactics.h"
#include "game/bots/vehicle/bot_behaviour.h"
#include "game/bots/vehicle/tank_bot_ai.h"
#include "game/bots/vehicle/tank_bot_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/player_data.h"
#include "support/vehicle_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

constexpr int kBotId = 975;

/// A tank bot of the enemy team on the tanks' mesh, 45 m ahead of the player's vehicle, with its team's start point between.
class TankBot : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        auto& list = Get<IPlayerListInfo>();
        const int team = 1 - list.MyTeam();
        Build(
            R"({"components": {"NavMeshSurface": {"agents": [{"name": "Tank", "radius": 2.5, "height": 2.5, "cellSize": 0.5}]}}})",
            {0, 0, 40});
        Build(fmt::format(R"({{"tag": "BotPoint{}"}})", team), {0, 0, 28});
        const auto player = std::make_shared<PlayerData>(PlayerDetails{.id = kBotId, .name = "Tank bot", .isBot = true});
        player->Init(Get<IBattleController>().GameStat());
        player->SetTeam(team);
        list.PlayersData().push_back(player);
        list.Teams()[team].push_back(player);
        UnitData data = loadout;
        data.playerId = kBotId;
        bot = dynamic_cast<TankBotControllerBK*>(&SpawnVehicle(data, {0, 0.05f, 45}, ViewOwner::Room, "Vehicles/TankBot"));
        RunSeconds(1.5f);
    }

    BotAI& Brain() const { return *bot->BotAI(); }
    BotBehaviour& Behaviour() const { return *Brain().CurrentBehaviour; }

    Handle<TankBotControllerBK> bot;
};

TEST_F(TankBot, DrivesToItsStartPointThenTakesTheNearestEnemyAndFiresWhenItsGunIsOnIt) {
    ASSERT_EQ(Brain().CurrentState, Brain().NormalStateOf.get());
    Behaviour().OnBattleStart();
    EXPECT_FALSE(Behaviour().ReachedStartingPoint());
    ASSERT_TRUE(RunUntil([&] { return Behaviour().ReachedStartingPoint(); }, 30));
    EXPECT_LT(Distance(bot->Transform().Position() * Vec3(1, 0, 1), At({0, 0, 28}) * Vec3(1, 0, 1)), 3);
    RunFrames(2);
    EXPECT_EQ(Behaviour().Target(), tank.Get()) << "the player's vehicle is nearer than the enemy soldier";

    BusRecorder shots;
    bot->AddSubscriber(shots);
    RunSeconds(1);
    EXPECT_TRUE(shots.Of(Message::WeaponUsed).empty()) << "nothing reports its gun on the target yet";
    Dispatcher::Send(EventId::TargetAimed, EventInfo_U{kBotId, tank->PlayerID(), true, true});
    RunSeconds(2);
    EXPECT_GE(shots.Of(Message::WeaponUsed).size(), 2u) << "a shot every 0.2 to 0.8 s, and the gun's own rate";
}

TEST_F(TankBot, TakesRevengeOnItsAttackerForAWhileAndStaysOnAOneShotTargetUntilItDies) {
    for (int hit = 0; hit < 40 && Brain().CurrentState != Brain().RevengeStateOf.get(); ++hit)
        Behaviour().UnitTakesDamage(kBotId, enemy->PlayerID());
    ASSERT_EQ(Brain().CurrentState, Brain().RevengeStateOf.get()) << "85 in a hundred hits start it";
    EXPECT_EQ(Behaviour().Target(), enemy.Get());
    EXPECT_TRUE(RunUntil([&] { return Brain().CurrentState == Brain().NormalStateOf.get(); }, 3.5f)) << "at most 3 s";

    Brain().NormalStateOf->OneShotEnemyFound(*tank);
    EXPECT_EQ(Brain().CurrentState, Brain().OneShotKillStateOf.get());
    EXPECT_EQ(Behaviour().Target(), tank.Get());
    RunSeconds(1);
    EXPECT_EQ(Brain().CurrentState, Brain().OneShotKillStateOf.get()) << "the target lives";
    tank->Death(enemy->PlayerID());
    RunFrames(2);
    EXPECT_EQ(Brain().CurrentState, Brain().NormalStateOf.get());
}

TEST_F(TankBot, DrawsItsTacticByTheChances) {
    const auto checker = Container::Active().Make<AttackTacticsChecker>();
    const std::pair<int, const std::type_info*> draws[] = {{1, &typeid(AttackFromTheSpot)}, {15, &typeid(AttackFromTheSpot)},
                                                           {16, &typeid(ForeheadAttack)},   {50, &typeid(ForeheadAttack)},
                                                           {51, &typeid(NearbyAttack)},     {99, &typeid(NearbyAttack)}};
    for (const auto& [draw, kind] : draws) {
        IAttackTactic* tactic = checker->TacticFor(draw);
        ASSERT_NE(tactic, nullptr) << draw;
        EXPECT_EQ(typeid(*tactic), *kind) << draw;
    }
}

}  // namespace
}  // namespace Orv
