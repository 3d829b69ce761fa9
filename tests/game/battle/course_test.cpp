/*
 * Drives whole battles through the running game and checks how they start, score, end and lead
 * back to the hangar. A test sets its options first, then starts either a full battle with bots or
 * a duel with a simulated guest, and acts through the fixture's Kill and through Hurt. It then
 * waits in game time for the end and compares the result. In Kill and Hurt the victim comes first
 * and the attacker second. Options have to be set before the battle starts.
 */
#include "engine/http/http_client.h"
#include "engine/scene/template.h"
#include "engine/window/window.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/battle/flow/winner_pedestal.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/team_scores_message.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/soldiers/unit/soldier_controller.h"
#include "support/battle_fixture.h"

namespace Orv {
namespace {

/// The course of a battle, from the hangar and back.
class CourseTest : public Testing::BattleTest {
protected:
    // If no end arrives in time, the empty optional is replaced by EndBattle() and its
    // battleResult is returned, so nothing is thrown. Tests that must know an end really came
    // assert AwaitEnd() itself.
    BattleResult AwaitResult() { return AwaitEnd().value_or(EndBattle()).battleResult; }
    int RespawnsOf(int id) { return Players().GetPlayer(id)->GetStatisticItem(StatisticParameter::RespawnsCount); }

    // Announces a hit to everyone as if a shell had landed. Just the victim, the attacker and the
    // damage are filled in; the other fields of the hit keep their defaults.
    void Hurt(int victim, int attacker, int damage) {
        const ShellHitInfo hit{.victimId = victim, .attackerId = attacker, .damage = damage};
        Dispatcher::Send(EventId::UnitTakesDamage, ShellHitEvent{.hit = hit}, EventTargetType::ToAll);
    }
};

// Two rounds run in one session, so anything left over from the first battle would show in the
// second, such as a reused room, extra soldiers or an old death count.
TEST_F(CourseTest, ALonePlayerFightsTwoBattlesAmongBots) {
    IGameData::Options().isBotsEnabled = true;
    std::set<std::string> rooms;
    for (int battle = 0; battle < 2; ++battle) {
        const double pressedAt = Time::Real();
        // The balance is read before loading, so the comparison after the return covers everything
        // this battle paid.
        const Decimal silver = Get<IProfile>().Balance()[CurrencyType::Silver].Amount();
        LoadBattle();
        RunFrames(2);
        // Two frames in, the options must still be on their way. This shows that the wait on the
        // next line really waits for something.
        EXPECT_FALSE(Get<IGameManager>().BattleOptionsReceived());
        ASSERT_TRUE(RunUntil([&] { return Get<IGameManager>().BattleOptionsReceived(); }));
        ChooseFirstUnit();
        ASSERT_TRUE(AwaitStart());

        EXPECT_LT(Time::Real() - pressedAt, 25);
        // The set keeps the room names of both rounds, and insert reports false for a duplicate,
        // so the second battle must be held in a new room.
        EXPECT_TRUE(rooms.insert(Rooms().Room()->name).second);
        EXPECT_FALSE(Rooms().Room()->isOpen);
        EXPECT_EQ(Players().GetTeams()[0].size(), 5);
        EXPECT_EQ(Players().GetTeams()[1].size(), 5);
        // Five players on each of the two teams make 10 soldiers. Inactive ones are included, so a
        // soldier that is hidden at this moment still counts.
        EXPECT_EQ(World::Current().FindComponents<SoldierController>(Search::IncludeInactive).size(), 10);
        EXPECT_EQ(Players().Me()->GetStatisticItem(StatisticParameter::Deaths), 0);
        EXPECT_TRUE(Players().Me()->Name().starts_with(Get<IProfile>().PlayerName() + "#"));

        Hurt(Players().GetTeams()[1].front()->ID(), Me(), 40);
        Kill(Me(), Players().GetTeams()[1].front()->ID());
        // A battle of less than half a minute pays as one left at once.
        RunSeconds(31);
        QuitBattle();
        const auto end = AwaitEnd();
        ASSERT_TRUE(end);
        // The player left, hence the defeat, while the 40 damage dealt above is matched by 40
        // experience.
        EXPECT_EQ(std::pair(end->battleResult, end->exp), std::pair(BattleResult::Defeat, 40));
        ASSERT_TRUE(ReturnToHangar());
        EXPECT_GT(Get<IProfile>().Balance()[CurrencyType::Silver].Amount(), silver);
        // No soldier may outlive the battle, or the count of 10 in the next round would be wrong.
        EXPECT_TRUE(World::Current().FindComponents<SoldierController>(Search::IncludeInactive).empty());
    }
}

TEST_F(CourseTest, TimeEndsTheBattleForTheTeamWithMoreDamageEvenWhileThePlayerIsDead) {
    IGameData::Options().battleDuration = 12;
    Testing::Guest& guest = StartDuel();
    Hurt(guest.ID(), Me(), 30);
    Hurt(Me(), guest.ID(), 20);
    // Damage to oneself scores for nobody: the teams stay at 30 and 20, and the 50 appears in
    // neither figure.
    Hurt(guest.ID(), guest.ID(), 50);
    const auto score = TeamScoresMessage::FromParameters(heard.Of(Message::ScoreUpdate).back());
    EXPECT_EQ(score.byTeam, (std::array{30, 20}));

    // At zero on the clock the battle is not over at once. The player is killed in that gap, and
    // the end must still follow within the limit of 1.1 given below.
    ASSERT_TRUE(RunUntil([&] { return Battle().TimeRemaining() == 0; }));
    EXPECT_FALSE(Get<IMainData>().State().battleEnded);
    Kill(Me(), guest.ID());
    EXPECT_TRUE(RunUntil([&] { return Get<IMainData>().State().battleEnded; }, 1.1f));
    EXPECT_EQ(AwaitResult(), BattleResult::Victory);
    // Three hits were sent but two changed the score, so the guest must not be told of the one it
    // dealt to itself.
    EXPECT_EQ(guest.TimesHeard(EventId::TeamScoreChanged), 2);
    EXPECT_TRUE(ReturnToHangar());
}

TEST_F(CourseTest, ATeamIsBeatenWhenItsLastSoldierFallsWithoutARespawn) {
    Testing::Guest& guest = StartDuel(2);
    // The player has no respawn but is alive, so the guest's death must not count as the player's defeat.
    Players().Me()->ChangeStatisticItem(StatisticParameter::RespawnsCount, 0, true);
    Kill(guest.ID(), Me());
    // A repeated kill changes nothing.
    Kill(guest.ID(), Me());
    RunSeconds(0.5f);
    // Had the repeated kill been taken for another death, this count would be lower. The final
    // tally of 2 kills guards the same rule: one for the first death and one after the respawn.
    EXPECT_EQ(RespawnsOf(guest.ID()), 1);
    EXPECT_FALSE(Get<IMainData>().State().battleEnded);

    guest.Spawn(guest.ID());
    // The new soldier takes time to appear, and the next kill needs it in place to count as a
    // second death.
    ASSERT_TRUE(RunUntil([&] { return Battle().GetUnitByPlayerID(guest.ID()); }));
    Kill(guest.ID(), Me());
    const auto end = AwaitEnd();
    ASSERT_TRUE(end);
    EXPECT_EQ(std::pair(end->battleResult, end->kills), std::pair(BattleResult::Victory, 2));
    EXPECT_TRUE(ReturnToHangar());
}

TEST_F(CourseTest, TheLastEnemyLeavingIsAVictory) {
    // The guest is started with 5 and nobody is killed, so the victory can come from nothing but
    // the disconnection.
    StartDuel(5).client.Disconnect();
    EXPECT_EQ(AwaitResult(), BattleResult::Victory);
}

// The guest chooses a unit and the player never does, so each soldier the player gets here was
// picked by the game.
TEST_F(CourseTest, UnitsAreChosenForAPlayerWhoDoesNotChooseUntilNoneHasALife) {
    Get<IUI>().SetFavoriteSet(7);
    EnterRoom();
    Testing::Guest& guest = Invite();
    guest.Choose(1);
    ASSERT_TRUE(AwaitStart());
    auto& lives = Get<UnitSelectController>();
    // The first unit in the installed order is the one expected to be picked. It has 4 lives left
    // after the first spawn and 3 after the second.
    const int unit = Get<IMainData>().State().installedUnitsOrder.front();
    EXPECT_EQ(Players().Me()->CurrentUnitID(), unit);
    EXPECT_EQ(lives.GetUnitLifes(unit), 4);

    Kill(Me(), guest.ID());
    EXPECT_EQ(Players().MyKiller(), guest.ID());
    // Lets the dead soldier go first, so that the wait below is not met by the unit that has just
    // been killed.
    RunFrames(2);
    ASSERT_TRUE(RunUntil([&] { return Battle().CurrentUnit(); }));
    EXPECT_EQ(lives.GetUnitLifes(unit), 3);
    EXPECT_TRUE(Battle().CurrentUnit()->BuffController()->AllActiveBuffs().Contains(302));

    while (lives.AllUnitsHasLife()) lives.SelectUnit(lives.GetFirstAliveUnit());
    // The loop above ends when selecting has used up the lives, since nothing else in it can
    // change the condition. From here no unit is left to pick, so the wait below must run out.
    Kill(Me(), guest.ID());
    RunFrames(2);
    EXPECT_FALSE(RunUntil([&] { return Battle().CurrentUnit(); }, 12));
}

TEST_F(CourseTest, AnUnansweredEndReportStillLeadsToTheHangar) {
    StartDuel();
    // The fault is added once the battle is running and before quitting, so that it meets the
    // report of the end and leaves the start alone.
    System<HttpClient>().AddFault({.kind = HttpFault::Kind::Stall, .urlPart = "/battle/end"});
    QuitBattle();
    EXPECT_EQ(AwaitResult(), BattleResult::Defeat);
    EXPECT_TRUE(ReturnToHangar());
    EXPECT_TRUE(log.TakeErrors("Battle result load failed!"));
    // The return value is not checked, so the test holds whether or not an error naming this
    // address was logged.
    log.TakeErrors("/battle/end");
}

TEST_F(CourseTest, OnePauseMoreThanAllowedEndsTheBattle) {
    IGameData::Options().battlePausesCountAllowed = 1;
    StartDuel();
    Battle().AddSubscriber(heard);
    // One pause and one resumption stay within the allowance of 1, so the player is still in
    // battle afterwards.
    for (bool isPaused : {true, false}) System<Window>().paused.Emit(isPaused);
    EXPECT_TRUE(Battle().PlayerInBattle());
    for (bool isPaused : {true, false, true}) System<Window>().paused.Emit(isPaused);
    // Five signals were sent in all and three of them were pauses, which matches the three
    // messages expected.
    EXPECT_EQ(heard.Of(Message::BattlePause).size(), 3);
    EXPECT_EQ(AwaitResult(), BattleResult::Defeat);
    EXPECT_TRUE(ReturnToHangar());
}

TEST_F(CourseTest, APedestalTakesTheEndOverAndShowsTheWinners) {
    EnterRoom();
    Testing::Guest& guest = Invite();
    Testing::Guest& ally = Invite();
    for (auto* each : {&guest, &ally}) each->Choose(1);
    ASSERT_TRUE(AwaitStart());
    // The ally's 10 lies below the 20 the player is about to deal, so the player should take first
    // place.
    ally.damage = 10;
    Hurt(guest.ID(), Me(), 20);
    SceneObject* pedestal = World::Current().FindObject("WinnerPedestal");
    ASSERT_NE(pedestal, nullptr) << "the map has its pedestal";
    Kill(guest.ID(), Me());
    EXPECT_EQ(AwaitEnd().value().place, 1) << "the player's latest damage counts";
    // The pedestal delays the end of the battle, and even so its preparation must be announced a
    // single time.
    EXPECT_EQ(heard.Of(Message::PrepareToEndBattle).size(), 1);
    EXPECT_TRUE(RunUntil([&] { return pedestal->Find("Place1/Winner_place_1"); }));
    EXPECT_TRUE(ReturnToHangar());
}

TEST_F(CourseTest, WinnersWithTheSameDamageStandOnPlacesOfTheirOwn) {
    EnterRoom();
    Testing::Guest& guest = Invite();
    Testing::Guest& ally = Invite();
    for (auto* each : {&guest, &ally}) each->Choose(1);
    ASSERT_TRUE(AwaitStart());
    // Both winners have 20. The player is still placed first, and the ally must get the second
    // stand instead of sharing or replacing the first.
    ally.damage = 20;
    Hurt(guest.ID(), Me(), 20);
    Kill(guest.ID(), Me());
    EXPECT_EQ(AwaitEnd().value().place, 1) << "a tie counts in the player's favour";
    SceneObject* pedestal = World::Current().FindObject("WinnerPedestal");
    ASSERT_NE(pedestal, nullptr);
    EXPECT_TRUE(RunUntil([&] { return pedestal->Find("Place1/Winner_place_1") && pedestal->Find("Place2/Winner_place_2"); }));
    EXPECT_TRUE(ReturnToHangar());
}

}  // namespace
}  // namespace Orv
