/*
 * Plays the first battle up to the coach's first words and checks the lessons, the coach's
 * messages, the bots and the gifts that come with it. The fixture records every voice request and
 * finished lesson that is announced once it has subscribed. Tests then start the tutorial's
 * routines or change the state it watches, let game time run, and look at those records or at the
 * units. Waits are built from the tutorial's own constants with a margin of 0.2 seconds, so
 * changing a duration there does not break them.
 */
#include "game/hangar/tutorial/battle_tutorial.h"

#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/bots/map/bot_ai_manager.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/roster/bot_dispatcher.h"
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/effects/voice_event_key.h"
#include "game/contracts/effects/voice_required.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"
#include "game/vehicles/vehicle_controller.h"
#include "runner/firing_range.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using namespace Orv;

/// The first battle of a profile that has not had it, on the training ground, with the coach's first words up.
class FirstBattle : public GameTest {
protected:
    void SetUp() override {
        // The server must forget the tutorial before the battle is sought, or the profile would
        // count as having had it. The script returns once the task window is up, so anything
        // announced earlier is not in the records.
        Play("overlay battle_tutorial\nskip to hangar\nserver forgets tutorial\nfind battle\nwait window BattleTutorialTask");
        tutorial = World::Current().FindComponent<BattleTutorial>();
        ASSERT_TRUE(tutorial);
        Dispatcher::Subscribe(EventId::VoiceRequired, *tutorial,
                              [this](const VoiceRequired& required) { voices.push_back(required.key); });
        Dispatcher::Subscribe(EventId::BattleLessonAccomplished, *tutorial,
                              [this](const BattleLessonAccomplished& done) { lessons.push_back(done.lesson); });
    }

    // Looks the unit up afresh at each call, as the player's current unit can change during a
    // battle.
    IUnitBehaviour& Me() { return *Get<IMainData>().PlayerListInfo()->MyPlayer()->CurrentUnit(); }

    Handle<BattleTutorial> tutorial;
    std::vector<VoiceEventKey> voices;
    std::vector<BattleLessons> lessons;
};

TEST_F(FirstBattle, TheGreetingIsSpokenThenTheCoachsWordsGo) {
    // Lets the battle's own greeting run out first, so that the one started below is the only one
    // left to finish a lesson.
    RunSeconds(BattleTutorial::kGreetingVoice + 0.2f);
    ASSERT_EQ(lessons, std::vector{BattleLessons::Greetings}) << "the battle greets the player by itself";
    lessons.clear();

    tutorial->SetTutorMessageVisible(true);
    tutorial->Start(tutorial->GreetingsComander());
    // Checked without running a frame: starting the routine already asks for the voice. The list
    // was never cleared, so the battle's own request must have come before the fixture subscribed.
    EXPECT_EQ(voices, std::vector{VoiceEventKey::GreetingsComander});
    RunSeconds(BattleTutorial::kGreetingVoice - 0.2f);
    EXPECT_TRUE(lessons.empty()) << "the greeting is not done before it has been spoken";
    EXPECT_TRUE(tutorial->TutorMessageVisible());
    // Together with the wait above this ends 0.2 seconds after the greeting's length.
    RunSeconds(0.4f);
    EXPECT_EQ(lessons, std::vector{BattleLessons::Greetings});
    EXPECT_FALSE(tutorial->TutorMessageVisible());
}

TEST_F(FirstBattle, OnlyEnoughShotsPassTheFireLessonAndItPassesOnce) {
    // A reference into the live statistics, so each assignment below changes the count the lesson
    // looks at.
    auto& shots = Get<IBattleStatistics>().BattleStats()["Shoots"];
    shots = tutorial->GoalShoots() - 1;
    RunSeconds(0.3f);
    EXPECT_EQ(std::ranges::count(lessons, BattleLessons::Fire), 0);
    shots = tutorial->GoalShoots();
    RunSeconds(0.3f);
    // One more shot offers the lesson a second chance to pass, which the count of 1 rules out.
    shots = tutorial->GoalShoots() + 1;
    RunSeconds(0.3f);
    EXPECT_EQ(std::ranges::count(lessons, BattleLessons::Fire), 1);
}

TEST_F(FirstBattle, TheReminderHidesTheCoachsWordsOnlyAfterItsDelay) {
    RunSeconds(BattleTutorial::kGreetingVoice + 0.2f);
    tutorial->SetTutorMessageVisible(true);
    RoutineHandle reminder = tutorial->Start(tutorial->ShowReminder());
    RunSeconds(BattleTutorial::kReminderDelay - 0.2f);
    EXPECT_TRUE(tutorial->TutorMessageVisible());
    RunSeconds(0.4f);
    EXPECT_FALSE(tutorial->TutorMessageVisible());
    // Since the start, the delay plus 0.2 seconds have gone by. This wait brings it to the delay
    // plus two hidings less 0.4, when the routine must still run, and the last 0.6 takes it 0.2
    // past the end.
    RunSeconds(2 * BattleTutorial::kMessageHide - 0.6f);
    EXPECT_TRUE(reminder.IsRunning()) << "it waits out the hiding and then as long again";
    RunSeconds(0.6f);
    EXPECT_FALSE(reminder.IsRunning());
}

TEST_F(FirstBattle, TheRostersBotsSwitchBetweenRoamingAndGoingForThePlayer) {
    auto* roster = World::Current().FindComponent<BotDispatcher>();
    ASSERT_TRUE(roster);
    BotController* bot = roster->CreateBot(BotBehaviours::Fighter);
    ASSERT_TRUE(bot);
    bot->ToBattle(true);
    // Null until the bot has a unit, and also if that unit is not run by a soldier bot controller,
    // hence the wait before its first use. It is looked up again at each call.
    const auto brain = [&] { return dynamic_cast<SoldierBotController*>(bot->PlayerInfo()->CurrentUnit().Get()); };
    ASSERT_TRUE(RunUntil([&] { return brain() != nullptr; }, 10));
    const IBotAIManager& configs = Get<IBotAIManager>();

    tutorial->SetTutorialBots();
    EXPECT_EQ(brain()->BehaviourConfig(), configs.FindBehaviour(BotBehaviours::TutorialBot));
    tutorial->SetAgressorBots();
    EXPECT_EQ(brain()->BehaviourConfig(), configs.FindBehaviour(BotBehaviours::Agressor));
    const auto* context = dynamic_cast<SoldierAIContext*>(brain()->GetContext());
    ASSERT_TRUE(context);
    // Compares addresses: the target must be the player's very unit.
    EXPECT_EQ(context->CurrentTarget(), &Me());
}

TEST_F(FirstBattle, ADrillGroundBotWalksToTheStepsPoints) {
    auto* roster = World::Current().FindComponent<BotDispatcher>();
    BotController* bot = roster->CreateBot(BotBehaviours::TutorialBot);
    ASSERT_TRUE(bot);
    bot->ToBattle(true);
    const auto brain = [&] { return dynamic_cast<SoldierBotController*>(bot->PlayerInfo()->CurrentUnit().Get()); };
    ASSERT_TRUE(RunUntil([&] { return brain() != nullptr; }, 10));
    auto* context = dynamic_cast<SoldierAIContext*>(brain()->GetContext());
    EXPECT_EQ(context->roamPoints, tutorial->BotPoints()) << "a bot takes the points of the step it is made in";
    const std::vector<Vec3> points = {{2, 0, 10}, {-4, 0, 14}};
    // Replaces the step's points with two known ones, so the walk can be measured.
    context->roamPoints = points;
    const auto near = [&] {
        const Vec3 at = brain()->Transform().Position();
        // Height is left out, and being near either point is enough. A bot at (3, 1, 12) is off
        // the first by 1 and 2, about 2.24 in all, which is within 2.5.
        return std::ranges::any_of(
            points, [&](const Vec3& point) { return glm::length(Vec3(at.x - point.x, 0, at.z - point.z)) < 2.5f; });
    };
    EXPECT_TRUE(RunUntil(near, 40));
}

TEST_F(FirstBattle, ThePlayersUnitCarriesTheTrainingGroundsGifts) {
    const auto& gifts = tutorial->ConsumableIds();
    ASSERT_FALSE(gifts.empty());
    const auto carried = Me().InstalledBattleConsumables().GetBattleList();
    for (const int id : gifts) {
        // An entry of the list can be null, so it is tested before its id is read.
        EXPECT_TRUE(std::ranges::any_of(carried, [&](const auto& item) { return item && item->ID() == id; })) << id;
    }
}

TEST_F(FirstBattle, APlayersVehicleCarriesTheTrainingGroundsGiftsBesideItsOwn) {
    SoldierController& soldier = OwnSoldier(*this);
    // The data and the place are copied because the soldier is destroyed before the vehicle is
    // made from them.
    const UnitData data = soldier.Data();
    const Vec3 place = soldier.Transform().Position() + kUp * 0.5f;
    const Consumables& installed = soldier.UnitBattle()->InstalledConsumables();
    // Holds one flag for each gift, in the order of ConsumableIds, taken before the vehicle
    // exists. The last loop matches the two by index.
    std::vector<bool> wasInstalled;
    for (const int id : tutorial->ConsumableIds()) wasInstalled.push_back(installed.GetByID(id) != nullptr);
    soldier.Transform().Destroy();
    RunFrames(2);
    // Made as the player's own networked object, with the soldier's unit data as its creation
    // argument.
    SceneObject* made = Rooms().Objects().Instantiate("Vehicles/Tank", place, Euler(0, 0, 0), ViewOwner::Player, {Box(data)});
    ASSERT_TRUE(made);
    auto& vehicle = *made->GetComponent<VehicleController>();
    ASSERT_TRUE(vehicle.IsMine());
    EXPECT_TRUE(log.TakeErrors("vehicleCreated: True")) << "the lesson has begun with the soldier already";
    for (std::size_t gift = 0; gift < wasInstalled.size(); ++gift) {
        const int id = tutorial->ConsumableIds()[gift];
        EXPECT_TRUE(vehicle.InstalledBattleConsumables().GetByID(id)) << id;
        // A gift the player had not installed must still be absent here, and one they had must
        // still be there.
        EXPECT_EQ(installed.GetByID(id) != nullptr, wasInstalled[gift]) << "the catalogue unit keeps what the player installed";
    }
}

}  // namespace
}  // namespace Testing
