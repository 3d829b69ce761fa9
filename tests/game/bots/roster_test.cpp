/*
 * Runs the bots' roster and the soldier bots' minds inside a live battle and reads back what they
 * leave behind. The first fixture enters a room and checks unit pools, names, room properties, ids
 * and the number of bots made. The second enters a battle with the decision makers switched off,
 * so a test calls actions, scorers and context methods itself. Room options are written before the
 * room is entered, and after a change the tests let frames or seconds pass before they look,
 * because many effects arrive later.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/decisions/decision_maker.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/camera.h"
#include "engine/rooms/value_codec.h"
#include "game/bots/map/bot_ai_manager.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/roster/bot_dispatcher.h"
#include "game/bots/roster/bot_outfitter.h"
#include "game/bots/roster/items_of_bots_in_room.h"
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/bots/bot_names.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/server_options.h"
#include "game/contracts/game_data/vehicle_upgrades.h"
#include "game/contracts/profile/i_unit.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "support/battle_fixture.h"
#include "support/fake_build.h"

namespace Orv {
namespace {

using testing::ElementsAre;
using testing::Optional;

/// The bots' roster in a battle of the player's alone.
class BotRoster : public Testing::BattleTest {
protected:
    /// The ids of the room's bots, least first, `seconds` after a room of ten that needs `bots` closes.
    std::vector<int> BotsOnceTheRoomCloses(int bots, float seconds) {
        // The options go in before EnterRoom, so they are in force from the moment the room opens
        // until its bots are planned.
        auto& options = Get<ServerOptions>();
        options.isBotsEnabled = true;
        options.maxPlayers = 10;
        options.minBotCount = bots;
        options.maxBotCount = 10;
        EnterRoom();
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and this
        // method has to return the ids.
        EXPECT_TRUE(RunUntil([this] { return Battle().TimeToCloseRoom() <= 0; }, 60)) << "the room closes";
        RunSeconds(seconds);
        std::vector<int> ids;
        for (const auto& player : Players().Players()) {
            if (player->IsBot()) ids.push_back(player->ID());
        }
        // Sorting frees the callers from the order of the player list, so that ElementsAre can
        // compare ids from the least up.
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(BotRoster, EveryRoomLevelHasUnitsAndABotThatHasUsedThemAllGetsNone) {
    // The single scenario admits all three classes, so an empty list below comes from the level or
    // from the used units.
    const std::vector scenarios{UnitsForBotsScenario{{UnitClass::Light, UnitClass::Medium, UnitClass::Heavy}}};
    std::vector<int> everyUnit;
    for (const IUnitHangar* unit : Get<IMainData>().Units()) everyUnit.push_back(unit->ID());
    // 100 and -5 join the ordinary levels so that a level far too high, or below zero, must still
    // yield units. Each level gets a pool of its own, which keeps one pass from influencing the
    // next.
    for (const int level : {1, 2, 3, 100, -5}) {
        BotUnitPool pool(Get<IMainData>(), scenarios);
        EXPECT_FALSE(pool.GetAccessiblesBotUnits(level).empty()) << level;
        EXPECT_TRUE(pool.GetAccessiblesBotUnits(level, everyUnit).empty()) << level << ": the bot stays out of the battle";
    }
    EXPECT_TRUE(BotUnitPool(Get<IMainData>(), {}).GetAccessiblesBotUnits(1).empty()) << "no scenario, no unit";
}

TEST_F(BotRoster, TheVehiclesCatalogueTankIsFoundByItsIdAloneAndNoListOfUnitsOffersIt) {
    constexpr int kTank = 100;
    IMainData& data = Get<IMainData>();
    const IUnitBattle* tank = data.GetUnitBattle(kTank);
    ASSERT_NE(tank, nullptr) << "a battle finds the vehicle's unit by its id";
    EXPECT_EQ(tank->Settings()[Setting::Accelerate], Clamper(6, 6, 9));
    EXPECT_EQ(data.GetUnitHangar(kTank), nullptr) << "the hangar does not";
    // The lambda is generic because it is given several kinds of list. The projection calls ID
    // through each pointer, so the element type need only derive from IUnitBattle.
    const auto offers = [&](const auto& units) { return std::ranges::count(units, kTank, &IUnitBattle::ID) > 0; };
    EXPECT_FALSE(offers(data.Units()));
    EXPECT_FALSE(offers(data.OwnedUnits()));
    EXPECT_FALSE(offers(data.InstalledUnits()));
    const std::vector scenarios{UnitsForBotsScenario{{UnitClass::Light, UnitClass::Medium, UnitClass::Heavy}}};
    for (const int level : {0, 1, 2, 3, 100}) {
        BotUnitPool pool(data, scenarios);
        // Three draws come from the same pool, in case a later draw answers differently from the
        // first.
        for (int draw = 0; draw < 3; ++draw) EXPECT_FALSE(offers(pool.GetAccessiblesBotUnits(level))) << level << " " << draw;
    }
}

TEST_F(BotRoster, AModuleThatTheStrongestUnitHasNotUpgradedIsNotUpgradedForABotAndTheDebugLogSaysWhy) {
    // With no bot upgrades configured, the log expected below shows nothing added to the strongest
    // unit's level: 'no level' + 0.
    Get<ServerOptions>().botUpgrades.clear();
    // The expected lines belong to the Logic source, which therefore has to be switched on before
    // the outfitter runs.
    KelDebug::GetInstance()->items[KelDebug::Source::Logic] = {true, Color::White()};
    IUnitHangar& unit = *Get<IMainData>().OwnedUnits().front();
    // A unit without upgrades counts as level 0 here. The test needs an unimproved Damage module,
    // or the level in the log would differ.
    ASSERT_EQ(unit.Upgrades() ? unit.Upgrades()->GetModuleLevel(ModuleType::Damage) : 0, 0);
    // UpgradeBot works on this copy of the base settings, so comparing its Damage before and after
    // shows whether an upgrade was applied.
    Settings settings = unit.BaseSettings();
    const float damage = settings[Setting::Damage].Current();
    // The log already holds lines from the start of the game; this count marks where those of the
    // outfitter begin.
    const std::size_t before = log.Lines().size();
    BotOutfitter(Get<IMainData>()).UpgradeBot(unit, settings, ModuleType::Damage);
    EXPECT_EQ(settings[Setting::Damage].Current(), damage);
    std::vector<std::string> lines = log.Lines();
    // Dropping the earlier lines lets ElementsAre demand exactly five messages in this order, from
    // the choice of the target unit to the reason for doing nothing.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    using testing::HasSubstr;
    EXPECT_THAT(lines, ElementsAre(HasSubstr("TargetUnit set to " + unit.Name()), HasSubstr(std::string(59, '-') + "<"),
                                   HasSubstr(fmt::format("Upgrading Damage of {} to ('no level' + 0)", unit.Name())),
                                   HasSubstr(fmt::format("Strongest is {} with Damage level 'no level'", unit.Name())),
                                   HasSubstr("Upgrade to level 0 is pointless")));
}

TEST_F(BotRoster, ANameIsMadeUpWhenNoneIsFree) {
    EnterRoom();
    const std::string taken = Players().Me()->Name();
    // Two ways to have no free name: an empty list, and a list whose one name the player already
    // bears. Either way GetName must return something that is neither empty nor the player's own
    // name.
    for (const auto& names : {std::vector<BotName>{}, std::vector<BotName>{{taken, "de"}}}) {
        const std::string name = BotNames(names, Get<IMainData>(), false).GetName(true).name;
        EXPECT_NE(name, "");
        EXPECT_NE(name, taken);
    }
}

TEST_F(BotRoster, TheRoomKeepsEachBotsChoicesForTheNextMaster) {
    using namespace ItemsOfBotsInRoom;
    EnterRoom();
    const auto settle = [&] { RunFrames(3); };
    // Bot 900 is saved twice, first with 1 and 2 and then with 4, and reads back as 1, 2, 4: a
    // save adds to the bot's list and does not replace it. Frames run after each save, so the
    // second one for 900 comes when the first has settled.
    for (const auto& [bot, items] : {std::pair{900, std::vector{1, 2}}, {901, {3}}, {900, {4}}}) {
        Save(bot, items, kUsedUnits);
        settle();
    }
    EXPECT_THAT(ItemsOfBotsInRoom::Get(900, kUsedUnits), Optional(ElementsAre(1, 2, 4)));
    // Clearing is per bot: 901 keeps its 3. A bot for which nothing was saved, such as 902, reads
    // as nullopt and not as an empty list.
    Clear(900, kUsedUnits);
    settle();
    EXPECT_THAT(ItemsOfBotsInRoom::Get(901, kUsedUnits), Optional(ElementsAre(3)));
    EXPECT_EQ(ItemsOfBotsInRoom::Get(902, kUsedUnits), std::nullopt);
}

// Four seconds after closing are meant to cover the moments when both bots fall due, so a count of
// one means that the second was dropped and not merely late.
TEST_F(BotRoster, TheLastPlannedBotIsLeftOutOfARoomThatIsEvenAlready) {
    // Alone in a room of ten, two bots are planned: with the first the room holds two, so the second is not made.
    EXPECT_EQ(BotsOnceTheRoomCloses(2, 4).size(), 1u);
}

TEST_F(BotRoster, ACheckMakesTheBotsThatItPlannedThoughTheRoomFillsMeanwhile) {
    auto& options = Get<ServerOptions>();
    options.isBotsEnabled = true;
    options.maxPlayers = 10;
    options.minBotCount = 2;
    options.maxBotCount = 10;
    EnterRoom();
    ASSERT_TRUE(RunUntil([this] { return Battle().TimeToCloseRoom() <= 0; }, 60));
    // Two are planned as the room closes; nine more come before the first of them is due.
    RunSeconds(0.2f);
    auto& dispatcher = dynamic_cast<BotDispatcher&>(Get<IBotDispatcher>());
    // Created directly, past the plan: with the player these nine fill the ten places. The two
    // planned bots then bring the room to twelve players, eleven of them bots.
    for (int i = 0; i < 9; ++i) ASSERT_NE(dispatcher.CreateBot(BotBehaviours::Fighter), nullptr);
    RunSeconds(4);
    // The first makes eleven, and the second is made as well, for eleven are odd.
    EXPECT_EQ(std::ranges::count_if(Players().Players(), [](const auto& player) { return player->IsBot(); }), 11);
    // Twelve players do not fit into two teams of five, so this error is expected and is taken out
    // of the log.
    EXPECT_TRUE(log.TakeErrors("No free slots in team 2")) << "the loading list seats five a side";
}

// Here the last planned bot is made, unlike in the room that needs two: the player and four bots
// are five, an odd number, so the fifth bot evens the room.
TEST_F(BotRoster, TheBotsOfAFreshBattleAreNumberedFromNineHundredUp) {
    // Alone in a room of ten that needs five bots; each client used to number its bots in a residue of its own (901, 917).
    EXPECT_THAT(BotsOnceTheRoomCloses(5, 8), ElementsAre(900, 901, 902, 903, 904));
}

TEST_F(BotRoster, ANewBotTakesNoIdOfABotThatIsNotListedYet) {
    // A master that took over made bots while those of its predecessor still waited for their first streams.
    EnterRoom();
    auto& dispatcher = dynamic_cast<BotDispatcher&>(Get<IBotDispatcher>());
    const BotController* first = dispatcher.CreateBot(BotBehaviours::Fighter);
    ASSERT_NE(first, nullptr);
    const int firstId = first->ID();
    // Taking the player off the list while the bot's object stays imitates a bot that exists but
    // is not listed. An id chosen from the player list alone would come out as firstId again.
    Players().RemovePlayer(firstId);
    ASSERT_EQ(Players().GetPlayer(firstId), nullptr);
    const BotController* second = dispatcher.CreateBot(BotBehaviours::Fighter);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->ID(), firstId);
}

TEST_F(BotRoster, ANewMasterBeforeTheStartTakesOnABotWhoseChoiceHasNotReachedIt) {
    // The role moved just as the last master made the bot: the bot is here, and the room has not yet heard its choice.
    EnterRoom();
    auto& dispatcher = dynamic_cast<BotDispatcher&>(Get<IBotDispatcher>());
    const BotController* bot = dispatcher.CreateBot(BotBehaviours::Fighter);
    ASSERT_NE(bot, nullptr);
    // An empty map overwrites whatever the room holds about the bots' units. The check after the
    // frames confirms that this bot has no stored choice before the role changes hands.
    Rooms().SetRoomProperties({{std::string(RoomKey::kBotSelectedUnits), Box(Engine::IntMap{})}});
    RunFrames(3);
    ASSERT_EQ(ItemsOfBotsInRoom::Get(bot->ID(), RoomKey::kBotSelectedUnits), std::nullopt);
    // The event is sent by hand, and the frames after it give its listeners time to go through the
    // bots. An error logged meanwhile fails the test.
    Dispatcher::Send(EventId::NowImMaster, EventInfo_B(false));
    RunFrames(3);
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "the choice is on its way, or made as the bot goes into the battle";
}

/// A battle whose bots have stopped thinking, and one of them.
struct OneBot : Testing::GameTest {
    void SetUp() override {
        // The rebinding is set before Play, which starts the game, so that the game gets the fake
        // build data and a test can change its debug flag later.
        options.rebind = [this](Container& services) { services.Bind<IDevelopmentData>().ToInstance(build); };
        Play("enter battle");
        world = &World::Current();
        for (const auto& mind : world->FindComponents<DecisionMaker>()) mind->SetEnabled(false);
        // at(0) throws when the battle has no soldier bot, which stops the set-up there instead of
        // letting a test run on an empty handle.
        bot = world->FindComponents<SoldierBotController>().at(0);
    }

    // Builds a decision node from JSON text, as a graph's data would describe it, so a test can
    // run one action or scorer without a whole graph. The text must be valid JSON, since the parse
    // result is dereferenced at once.
    template <class Node>
    Node Author(std::string_view json) {
        const Json source = *Json::Parse(json);
        const FieldScope scope{World::Current().GetResources(), [] { return "test"; }, {}};
        return Field(source, scope).As<Node>();
    }

    /// Has the camera look straight down, from a few metres up, at ground by the bot, with the pointer in the middle.
    bool PointAtGroundByTheBot() {
        const Vec3 around = bot->Transform().Position();
        // Tries four directions 6 m from the bot, because walls or the edge of the mesh may rule
        // some out. A spot nearer than 3 m is passed over, so that an order to go there is a real
        // move. False means that no direction served.
        for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const auto spot = NavMeshSurface::Nearest(around + 6.0f * (Euler(0, angle, 0) * kForward), 2);
            if (!spot || Distance(*spot, around) < 3) continue;
            Camera& camera = *Camera::Main();
            // Five metres above the spot and pitched by 90 degrees, the camera has the spot at the
            // centre of its picture, which is why the pointer goes to half the pixel size.
            camera.Owner().SetPosition(*spot + 5.0f * kUp);
            camera.Owner().SetRotation(Euler(90, 0, 0));
            System<Input>().Inject(PointerEvent{camera.PixelSize() / 2.0f, Vec2(0)});
            return true;
        }
        return false;
    }

    // Bound as the game's build data in SetUp, and changed by a test while the game is already
    // running.
    FakeBuild build;
    World* world = nullptr;
    Handle<SoldierBotController> bot;
};

TEST_F(OneBot, BotsTakeNoDevicesIntoTheBattle) {
    const auto bots = world->FindComponents<SoldierBotController>();
    // Without this check the loop below would pass on a battle that has no bots at all.
    ASSERT_FALSE(bots.empty());
    for (const auto& soldier : bots) {
        const Consumables& carried = soldier->InstalledBattleConsumables();
        EXPECT_THAT(carried.GetListBySlotType(EntityType::Support), testing::IsEmpty());
    }
}

TEST_F(OneBot, TheAltKeySendsItToThePointerOnlyInADebugBuild) {
    for (const bool isDebug : {false, true}) {
        build.isDebug = isDebug;
        // Each pass starts with no move order, so MoveEnded afterwards depends on this key press
        // alone: it stays true in the release pass and turns false in the debug one.
        bot->StopMove();
        // Where a spawn leaves the player, his camera may look at the sky, where the pointer finds no ground.
        ASSERT_TRUE(PointAtGroundByTheBot());
        Play("key LeftAlt");
        EXPECT_EQ(bot->MoveEnded(), !isDebug);
    }
}

TEST_F(OneBot, ADeadBotFreesItsCover) {
    // Called directly, since the decision maker that would choose a cover is disabled.
    bot->SetPointToHide();
    ASSERT_NE(bot->BestMapPointToHide(), nullptr);
    // A reference to the manager's live collection, while the size is copied. That is how the
    // later comparison can see the release.
    const auto& busy = Get<IBotAIManager>().BusyPositions();
    const std::size_t taken = busy.size();
    // Only the news of the death is sent, with the bot as victim. One position fewer afterwards
    // means that its own cover was given back and the others were kept.
    Dispatcher::Send(EventId::UnitKilled, ShellHitEvent{.hit = ShellHitInfo{.victimId = bot->PlayerID(), .attackerId = 1}},
                     EventTargetType::ToAll);
    RunSeconds(0.5f);
    EXPECT_EQ(busy.size(), taken - 1);
}

TEST_F(OneBot, ItDrawsTheWeaponThatItsGraphNames) {
    // None leads to slot 2, the same as Melee. The graph's names are not in slot order: Main is 0
    // and Secondary is 1.
    for (const auto& [name, slot] : {std::pair{"Melee", 2}, {"None", 2}, {"Secondary", 1}, {"Main", 0}}) {
        const auto action = Author<std::unique_ptr<Decisions::Action>>(
            fmt::format(R"({{"type": "SwitchWeaponAction", "coUnitSlot": "{}"}})", name));
        action->Execute(*bot->GetContext());
        // Changing weapons takes time, so the slot is read only after two seconds.
        RunSeconds(2);
        EXPECT_EQ(bot->CurrentWeaponSlot(), slot) << name;
    }
}

TEST_F(OneBot, ItsHealthIsRatedWithoutABehaviourConfig) {
    static_cast<SoldierAIContext*>(bot->GetContext())->behaviourConfig = {};
    const auto scorer = Author<std::unique_ptr<Decisions::Scorer>>(R"({"type": "HealthScorer"})");
    // A missing config must not turn into a division that yields infinity or NaN, which would
    // upset comparisons between scores; the value itself is left open.
    EXPECT_TRUE(std::isfinite(scorer->Score(*bot->GetContext())));
}

TEST_F(OneBot, ItKnowsWhoAttacksAnybodyAndForgetsByTheClock) {
    auto& context = *static_cast<SoldierAIContext*>(bot->GetContext());
    auto& battle = Get<IBattleController>();
    IUnitBehaviour* enemy = battle.GetUnitsByTeam(OtherTeam(bot->Team())).at(0).Get();
    IUnitBehaviour* ally = nullptr;
    // The bot stands in its own team's list and has to be skipped, or it would be taken for its
    // own ally.
    for (const auto& unit : battle.GetUnitsByTeam(bot->Team())) {
        if (unit.Get() != bot.Get()) ally = unit.Get();
    }
    ASSERT_NE(ally, nullptr);
    // The battle has been running since SetUp and may have filled this already; emptied, it shows
    // that damage from an ally adds nobody.
    context.knownEnemy.clear();
    context.OnTakesDamage(ally);
    EXPECT_TRUE(context.knownEnemy.empty());
    // Read in the same frame as the hit, so the recorded times can be compared for exact equality.
    const float hitAt = Time::Now();
    context.OnTakesDamage(enemy);
    const auto* known = context.knownEnemy.Find(enemy->PlayerID());
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->seeTime, hitAt);
    EXPECT_EQ(known->lastTimeAttackMe, hitAt);
    EXPECT_TRUE(known->isAttackMe);

    // A target is dropped by the age of its choice, and the attack by its own, while the sighting lasts longer.
    context.SetCurrentTarget(enemy);
    const float selectedAt = context.timeTargetSelected;
    // After 1.5 s the target and the attack flag are old enough to go, while the enemy himself is
    // remembered for the 5 s given in the JSON.
    RunSeconds(1.5f);
    const auto forget =
        Author<std::unique_ptr<Decisions::Action>>(R"({"type": "ForgetCheckAction", "secondsForForgetEnemy": 5})");
    forget->Execute(context);
    EXPECT_EQ(context.CurrentTarget(), nullptr);
    // Dropping the target leaves the time of its choice as it was; only the pointer is cleared.
    EXPECT_EQ(context.timeTargetSelected, selectedAt);
    // Looked up again, because the action may have changed the collection that the earlier pointer
    // led into.
    known = context.knownEnemy.Find(enemy->PlayerID());
    ASSERT_NE(known, nullptr);
    EXPECT_FALSE(known->isAttackMe);
    // The flag falls but the time of the last attack stays, so the two must not be treated as one
    // piece of state.
    EXPECT_EQ(known->lastTimeAttackMe, hitAt);
}

TEST_F(OneBot, ASoldierWhoLeavesTheBattleLeavesItsMindUntilItDies) {
    auto& context = *static_cast<SoldierAIContext*>(bot->GetContext());
    const auto enemies = Get<IBattleController>().GetUnitsByTeam(OtherTeam(bot->Team()));
    ASSERT_GE(enemies.size(), 2U);
    // The ids are read while both soldiers exist, since they are needed after the objects are
    // destroyed.
    const int first = enemies[0]->PlayerID();
    const int second = enemies[1]->PlayerID();
    context.AddKnownEnemy(*enemies[0]);
    context.SetCurrentTarget(enemies[0].Get());
    const float chosenAt = context.timeTargetSelected;
    RunSeconds(0.5f);
    enemies[0]->Transform().Destroy();
    // Destruction and the news of it need some frames to reach the context.
    RunSeconds(0.1f);
    EXPECT_EQ(context.CurrentTarget(), nullptr);
    EXPECT_FALSE(context.knownEnemy.Contains(first));
    EXPECT_EQ(context.timeTargetSelected, chosenAt);

    // From its death on, the context no longer follows who leaves. The second enemy is added after
    // that, so he stays known although his object is gone.
    context.OnDeath();
    context.AddKnownEnemy(*enemies[1]);
    enemies[1]->Transform().Destroy();
    RunSeconds(0.1f);
    EXPECT_TRUE(context.knownEnemy.Contains(second));
}

TEST_F(OneBot, ItsScorersGiveTheirScoreNothingOrItsNegativeAsEachOneIsMeant) {
    auto& context = *static_cast<SoldierAIContext*>(bot->GetContext());
    const auto enemies = Get<IBattleController>().GetUnitsByTeam(OtherTeam(bot->Team()));
    // One enemy listed, none seen or known, no target and the Default status: every scorer in the
    // table starts from these fixed facts.
    context.enemyList = {enemies.at(0)};
    context.visibleEnemy.clear();
    context.knownEnemy.clear();
    context.SetCurrentTarget(nullptr);
    bot->SetStatus(BotStatus::Default);
    // When its condition fails, a scorer gives either 0 or its negative score, depending on its
    // type: HasTargetScorer gives 0, HasVisibleEnemyScorer -2. With reverse, those that gave 0 or
    // -2 give 2. StatusScorer falls back to its score of 3 when Default has no entry, and uses the
    // entry, 4, when there is one.
    for (const auto& [json, expected] : std::initializer_list<std::pair<std::string_view, float>>{
             {R"({"type": "HasEnemyScorer", "score": 2})", 2},
             {R"({"type": "HasEnemyScorer", "score": 2, "reverse": true})", 0},
             {R"({"type": "HasVisibleEnemyScorer", "score": 2})", -2},
             {R"({"type": "HasVisibleEnemyScorer", "score": 2, "reverse": true})", 2},
             {R"({"type": "HasKnownEnemyScorer", "score": 2})", -2},
             {R"({"type": "HasTargetScorer", "score": 2})", 0},
             {R"({"type": "HasTargetScorer", "score": 2, "reverse": true})", 2},
             {R"({"type": "CanAttackScorer", "score": 2})", 0},
             {R"({"type": "CanAttackScorer", "score": 2, "reverse": true})", 2},
             {R"({"type": "DistanceToTargetScorer", "score": 2, "maxDistance": 10})", 0},
             {R"({"type": "DistanceToTargetScorer", "score": 2, "maxDistance": 10, "reverse": true})", 2},
             {R"({"type": "StatusScorer", "score": 3, "botStatusScores": {"Hide": 1}})", 3},
             {R"({"type": "StatusScorer", "score": 3, "botStatusScores": {"Hide": 1, "Default": 4}})", 4}}) {
        EXPECT_EQ(Author<std::unique_ptr<Decisions::Scorer>>(json)->Score(context), expected) << json;
    }

    // Scoring changes the timer: the first call gives 2 and starts the wait. At 4.5 s it gives 0,
    // at 5.5 s it gives 2 again, so the call in between did not restart the 5 s.
    const auto timer = Author<std::unique_ptr<Decisions::Scorer>>(R"({"type": "TimerScore", "score": 2, "time": 5})");
    EXPECT_EQ(timer->Score(context), 2);
    RunSeconds(4.5f);
    EXPECT_EQ(timer->Score(context), 0);
    RunSeconds(1);
    EXPECT_EQ(timer->Score(context), 2);
}

}  // namespace
}  // namespace Orv
