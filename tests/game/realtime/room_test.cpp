/*
 * Drives the player's own client against Guest clients in the same room service and checks both
 * sides: what the guests heard, and the player's lists, log and message boxes. A test mostly takes
 * one of two ways in: EnterRoom, where the player is master and guests come by Invite, or Host and
 * LoadBattle, where a guest owns the room and the player joins it. Units are then chosen, and
 * AwaitStart runs on to the battle. Orders and role changes take time to travel, so a test must
 * let time run between an act and its check, except where the delay itself is the subject.
 */
#include <gtest/gtest-spi.h>

#include "engine/http/http_client.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/network_view.h"
#include "engine/scene/world.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/roster/bot_dispatcher.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/realtime/i_photon_controller.h"
#include "game/contracts/realtime/master_switched_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/realtime/connection/photon_controller.h"
#include "game/realtime/master/master_controller.h"
#include "game/realtime/matchmaking/group_draw.h"
#include "game/realtime/matchmaking/room_choice.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_gui.h"
#include "support/battle_fixture.h"

namespace Orv {
namespace {

using Testing::Guest;

/// The way into a room, its start, and what can go wrong with the connection.
class RoomTest : public Testing::BattleTest {
protected:
    /// A guest that has opened a room of the player's group, and waits there in team 0.
    Guest& Host(int secondsLeft = 30) {
        Guest& host = Connect();
        RoomOptions options = BattleRoomOptions(1, GroupDraw::kSandboxGroup);
        options.isOpen = true;
        host.client.CreateRoom(options);
        // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which a
        // function returning a reference does not allow. The room must exist before its properties
        // and its master object can be set.
        EXPECT_TRUE(RunUntil([&] { return host.client.InRoom(); }));
        host.client.SetRoomProperties({{"ct", secondsLeft}, {"lm", host.ID()}, {"Stage", static_cast<int>(Stage::OpenRoom)}});
        host.client.Objects().Instantiate(MasterController::kTemplate, Vec3(0), Quat(), ViewOwner::Room);
        host.team = host.spawnPoint = 0;
        host.Appear();
        return host;
    }

    /// The player, with a device that scores nothing, joins the host's room, and then a guest with a far stronger one.
    Guest& JoinWithAStrongerDevice() {
        Rooms().LocalPlayer().properties = {};
        LoadBattle();
        EXPECT_TRUE(RunUntil([] { return Rooms().InRoom(); }));
        // The strong device comes in after the player, so that when the host leaves, the role
        // reaches the player first and it is the player's client that has to pass it on.
        Guest& strong = Connect();
        strong.client.LocalPlayer().properties = {{"gram", 8192}, {"ram", 16384}, {"ping", 5}, {"deviceType", 3}};
        strong.client.JoinRoom(Rooms().Room()->name);
        RunSeconds(0.5f);
        return strong;
    }

    bool AwaitBox(const std::string& text) {
        // All boxes heard so far are searched, so one that came up before the call satisfies the
        // wait at once.
        const auto shows = [&](const Parameters& box) { return box.Get<std::string>(1) == text; };
        return RunUntil([&] { return std::ranges::any_of(heard.Of(Message::MessageBox), shows); });
    }

    /// Answers every box about the connection, and leaves through the end window if that comes.
    bool LeaveByTheBox() {
        Get<IUI>().Event(Message::MessageBoxResult,
                         MessageBoxAnswer{.type = MessageBoxType::Disconnect, .isAccepted = true}.ToParameters());
        // The answer needs time to take effect: asked at once, InBattle could still be true and
        // the wrong way out would be taken.
        RunSeconds(3);
        return Get<ISceneManager>().InBattle() ? ReturnToHangar() : AwaitHangar();
    }
};

TEST_F(RoomTest, TheRoomCountsDownAndWaitsForEverybodyWhoStays) {
    EnterRoom();
    Guest& eager = Invite();
    Guest& idle = Invite();
    EXPECT_EQ(std::pair(eager.team, idle.team), std::pair(1, 0));
    EXPECT_EQ(Rooms().RoomProperty("cl"), Value(std::vector{-1}));
    EXPECT_EQ(eager.client.RoomProperty("ct"), Value(8));
    // Choosing twice must do no harm: the guest's later choice, unit 2, is the one that spawns.
    for (int unit : {1, 2}) eager.Choose(unit);
    for (int time = 0; time < 2; ++time) ChooseFirstUnit();

    // The clock had 8 seconds left, so twelve are more than enough to run it out. It stops at 1
    // with the room closed but no order to spawn, because the idle guest has chosen nothing.
    RunSeconds(12);
    EXPECT_EQ(eager.client.RoomProperty("ct"), Value(1));
    EXPECT_FALSE(eager.client.Room()->isOpen);
    EXPECT_EQ(eager.TimesHeard(EventId::RoomClose), 1);
    EXPECT_EQ(eager.TimesHeard(EventId::StartUnitsSpawn), 0);

    idle.client.Disconnect();
    ASSERT_TRUE(AwaitStart());
    RunFrames(2);
    EXPECT_EQ(eager.TimesHeard(EventId::BattleStart), 1);
    // Someone who leaves after the room has closed stays listed, marked as gone, and gets no unit:
    // two units for three players.
    EXPECT_TRUE(Players().GetPlayer(idle.ID())->IsLeave());
    EXPECT_EQ(Battle().Units().size(), 2);
    const IUnitBehaviour& other = *Battle().GetUnitByPlayerID(eager.ID());
    EXPECT_EQ(other.Data().unitId, 2);
    EXPECT_NEAR(Angle(other.Transform().Rotation(), Euler(0, 90, 0)), 0, 0.1f);
}

TEST_F(RoomTest, TeamsThatLeaversHaveThinnedAreEvenedOut) {
    EnterRoom();
    std::vector<Guest*> guests;
    guests.reserve(4);
    for (int count = 0; count < 4; ++count) guests.push_back(&Invite());
    // Both guests of team 1 leave and the others choose, so the player and two guests remain. At
    // the start the last guest is moved over to team 1, which makes two against one.
    for (Guest* guest : guests) guest->team == 1 ? guest->client.Disconnect() : guest->Choose(1);
    RunSeconds(0.5f);
    EXPECT_EQ(Players().Players().size(), 3);

    ASSERT_TRUE(AwaitStart());
    EXPECT_EQ(std::pair(Players().GetTeams()[0].size(), Players().GetTeams()[1].size()), std::pair(2ul, 1ul));
    EXPECT_EQ(guests.back()->team, 1);
}

TEST_F(RoomTest, APlayerJoinsAListedRoomAndFollowsItsMaster) {
    Guest& host = Host();
    host.Choose(2);
    host.Spawn(host.ID());
    LoadBattle();
    ASSERT_TRUE(RunUntil([&] { return Players().Players().size() == 2; }));
    EXPECT_EQ(Rooms().Room()->name, host.client.Room()->name);
    // The team stays -1 until the master's PlayerTeamChanged event names one.
    EXPECT_EQ(Get<IPlayerListInfo>().MyTeam(), -1);

    host.damage = 77;
    host.Send(EventId::PlayerTeamChanged, EventInfo_IIII(Me(), 1, -1, 2));
    RunSeconds(0.5f);
    EXPECT_EQ(Get<IPlayerListInfo>().MyTeam(), 1);
    EXPECT_EQ(Players().GetTeams()[0].at(0)->GetStatisticItem(StatisticParameter::Damage), 77);
    EXPECT_EQ(Battle().GetUnitByPlayerID(host.ID())->Team(), 0) << "its spawn was cached";

    ChooseFirstUnit();
    host.Spawn(Me());
    RunSeconds(0.5f);
    // A spawn sent by the host for the player before the order makes no unit: only the host's own
    // is on the field.
    EXPECT_EQ(Battle().Units().size(), 1);
    // The order is sent twice to show that the second is skipped: one line in the log and a single
    // UnitSelected heard.
    for (int time = 0; time < 2; ++time) host.Send(EventId::StartUnitsSpawn);
    host.Send(EventId::BattleStart, EventInfo_I(0));
    ASSERT_TRUE(AwaitStart());
    EXPECT_EQ(host.TimesHeard(EventId::UnitSelected), 1);
    EXPECT_EQ(CountLines("Skip double spawn my unit"), 1);
}

TEST_F(RoomTest, APlayerKilledBeforeTheStartDoesNotHoldItUp) {
    // The bots are on the field from the order to spawn, and a player's soldier goes with its death: the start waits for
    // the player's first unit, not for one that is still alive. The role may also reach a client after the order.
    for (const bool isRoleMoved : {false, true}) {
        SCOPED_TRACE(isRoleMoved ? "the role moves after the order" : "the master gave the order");
        // The comma makes EnterRoom finish before Invite, which needs the player to be in a room.
        // In the other round the guest is the master, so the test must send the team, the order
        // and the spawn that a master would.
        Guest& other = isRoleMoved ? Host() : (EnterRoom(), Invite());
        other.Choose(2);
        if (isRoleMoved) {
            LoadBattle();
            ASSERT_TRUE(RunUntil([&] { return Players().Players().size() == 2; }));
            other.Send(EventId::PlayerTeamChanged, EventInfo_IIII(Me(), 1, -1, 2));
        }
        ChooseFirstUnit();
        if (isRoleMoved) {
            other.Send(EventId::StartUnitsSpawn);
            other.Spawn(other.ID());
        }
        ASSERT_TRUE(RunUntil([&] { return Battle().GetUnitByPlayerID(other.ID()) != nullptr; }, 30));
        Kill(other.ID(), Me());
        RunFrames(2);
        // The unit has to be gone before the role moves or the wait begins; otherwise the start
        // could succeed simply because it still saw the unit.
        ASSERT_EQ(Battle().GetUnitByPlayerID(other.ID()), nullptr);
        if (isRoleMoved) other.client.SetMaster(Rooms().LocalActor());
        ASSERT_TRUE(AwaitStart());
        RunSeconds(0.5f);
        EXPECT_EQ(other.TimesHeard(EventId::BattleStart), 1);
        // The next round begins from the hangar with a new guest, so the battle and this guest
        // must both be gone.
        QuitBattle();
        ASSERT_TRUE(ReturnToHangar());
        other.client.Disconnect();
    }
}

TEST_F(RoomTest, AMasterWaitingForTheSpawnsSaysSoWhenTheBattleHasStartedWithoutIt) {
    EnterRoom();
    Guest& other = Invite();
    other.Choose(1);
    ChooseFirstUnit();
    ASSERT_TRUE(RunUntil([&] { return other.TimesHeard(EventId::StartUnitsSpawn) > 0; }, 60));
    // A guest that is not the master announces the start while the player, as master, is still
    // waiting for that guest's unit. What a guest sends itself is not counted as heard, so zero
    // below means that the master sent nothing.
    other.Send(EventId::BattleStart, EventInfo_I(0));
    RunSeconds(1.5f);
    EXPECT_TRUE(log.TakeErrors("already battleStarted"));
    EXPECT_EQ(other.TimesHeard(EventId::BattleStart), 0) << "the master sends no second start";
}

TEST_F(RoomTest, AGuestInvitedWhileThePlayerIsInNoRoomFailsTheTestAndCrashesNothing) {
    // A start that left the player out of the rooms used to take the whole run of tests down with it.
    testing::TestPartResultArray failures;
    {
        // The reporter catches failures only while it lives. The braces end it before the
        // assertions below, whose own failures would otherwise be swallowed into the array.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        Invite();
    }
    ASSERT_GT(failures.size(), 0);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("in no room to invite a guest to"));
}

TEST_F(RoomTest, AMemberThatCallsTheBattleHasTheMasterCloseTheRoom) {
    // A client whose master object starts in a full room calls the battle; the room service lets only the master close it.
    EnterRoom();
    Guest& other = Invite();
    const auto& master = *World::Current().FindComponent<MasterController>();
    // This is a remote call written out by hand: the view's id, the method's name and its
    // arguments. It comes from a member without the role, so the closing checked below has to be
    // done by the player's client as master.
    other.client.RaiseEvent(
        Engine::RoomClient::kFirstReservedCode + 2,
        Box(ValueList{master.PhotonView().ViewId(), "SetStageNet", ValueList{static_cast<int>(Stage::Battle)}}));
    RunSeconds(0.5f);
    EXPECT_FALSE(Rooms().Room()->isOpen);
    EXPECT_FALSE(Rooms().Room()->isVisible);
    Guest& late = Connect();
    late.client.JoinRoom(Rooms().Room()->name);
    RunSeconds(0.5f);
    // A newcomer is turned away, which shows that the room service itself holds the room closed
    // and not just the player's copy of it.
    EXPECT_FALSE(late.client.InRoom());
}

TEST_F(RoomTest, TheBattleStartsWhateverStepOfTheStartTheRoleMovesAt) {
    IGameData::Options().isBotsEnabled = true;
    const auto bots = [] { return World::Current().FindComponents<BotController>().size(); };
    const std::vector<std::pair<std::string, std::function<bool(const Guest&)>>> steps{
        {"as the room closes", [](const Guest& other) { return other.TimesHeard(EventId::RoomClose) > 0; }},
        {"while the bots are made", [&](const Guest&) { return bots() >= 2; }},
        {"after the order to spawn", [](const Guest& other) { return other.TimesHeard(EventId::StartUnitsSpawn) > 0; }},
    };
    // Three steps with two lengths of absence make six battles. The short one hands the role back
    // almost at once, the long one leaves time for the master's work to stall.
    for (const auto& [step, isDue] : steps) {
        for (const float away : {0.5f, 3.0f}) {
            SCOPED_TRACE(fmt::format("the role goes {} for {} s", step, away));
            EnterRoom();
            Guest& other = Invite();
            other.Choose(1);
            ChooseFirstUnit();
            ASSERT_TRUE(RunUntil([&] { return isDue(other); }, 60));
            // The guest merely holds the role, so the player has to pick the start up where it
            // stopped once it is master again. Starting over would show as a second BattleStart or
            // as more than 8 bots, the ten places less the two people.
            Rooms().SetMaster(other.ID());
            RunSeconds(away);
            other.client.SetMaster(Rooms().LocalActor());
            ASSERT_TRUE(AwaitStart());
            RunSeconds(5);
            EXPECT_EQ(other.TimesHeard(EventId::BattleStart), 1);
            EXPECT_LE(bots(), 8) << "the room holds ten";
            QuitBattle();
            ASSERT_TRUE(ReturnToHangar());
            other.client.Disconnect();
        }
    }
}

TEST_F(RoomTest, OfTheBotsThatTwoMastersMakeAsTheRoleMovesOnlyTheNewMastersIsInTheRoom) {
    // The role has reached this client, and the last master, which has not heard of its move yet, makes a bot too: each
    // numbers its bot from those that it knows, and neither has seen the other's, so both take the first bot's id.
    EnterRoom();
    Guest& last = Invite();
    last.Choose(1);
    Rooms().SetMaster(last.ID());
    ASSERT_TRUE(RunUntil([&] { return last.client.IsMaster(); }));
    last.client.SetMaster(Rooms().LocalActor());
    // Only the player's side is awaited here, so the guest may still believe that it is the
    // master, which is the overlap wanted.
    ASSERT_TRUE(RunUntil([] { return Rooms().IsMaster(); }));
    auto& dispatcher = dynamic_cast<BotDispatcher&>(Get<IBotDispatcher>());
    const int lastMastersId = BotDispatcher::kDefaultBotId;
    const BotController* mine = dispatcher.CreateBot(BotBehaviours::Fighter);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->ID(), BotDispatcher::kDefaultBotId);
    const auto record = std::make_shared<PlayerData>(
        PlayerDetails{.id = lastMastersId, .name = "Umber", .innerID = -lastMastersId, .isBot = true, .maxRespawns = 1});
    // The order to create an object is built by hand, with the view id, template, position,
    // rotation and start data, because the guest has no dispatcher to make a bot with. It carries
    // the same bot id as the player's own.
    const ValueList order{last.client.Objects().AllocateViewId(ViewOwner::Room),
                          fmt::format("{}/BotPrefab", EnumName(IGameData::CurInterface())), Vec3(0), Quat(),
                          ValueList{record, BotBehaviours::Agressor}};
    last.client.RaiseEvent(RoomClient::kFirstReservedCode, order, {.caching = Caching::WhileRoomLives});
    RunSeconds(2);
    EXPECT_EQ(CountLines("is already listed"), 0);
    ASSERT_NE(Players().GetPlayer(lastMastersId), nullptr);
    EXPECT_NE(Players().GetPlayer(lastMastersId)->Name(), "Umber") << "the room service refused the last master's bot";
    EXPECT_EQ(std::ranges::count_if(Players().Players(), [](const auto& player) { return player->IsBot(); }), 1);
    // The refused bot used up no number: the next id is just one past the player's bot.
    EXPECT_EQ(dispatcher.NextBotId(), BotDispatcher::kDefaultBotId + 1);
    ChooseFirstUnit();
    ASSERT_TRUE(AwaitStart());
    RunSeconds(0.5f);
    EXPECT_EQ(last.TimesHeard(EventId::BattleStart), 1);
}

TEST_F(RoomTest, ABotThatThePlayerMakesAsHeHandsTheRoleOnLeavesNoTrace) {
    // The room service refuses the bot, since the role has moved, and has the client take it away again.
    EnterRoom();
    Guest& next = Invite();
    next.Choose(1);
    auto& dispatcher = dynamic_cast<BotDispatcher&>(Get<IBotDispatcher>());
    Rooms().SetMaster(next.ID());
    // No time may pass between SetMaster and CreateBot: the bot must be made while the client
    // still takes itself for the master.
    ASSERT_TRUE(Rooms().IsMaster()) << "the client has not heard yet";
    ASSERT_NE(dispatcher.CreateBot(BotBehaviours::Fighter), nullptr);
    RunSeconds(1);
    EXPECT_FALSE(Rooms().IsMaster());
    EXPECT_TRUE(dispatcher.AllBots().empty());
    // The id is free again too, so the next bot gets the first number as if this one had never
    // been.
    EXPECT_EQ(dispatcher.NextBotId(), BotDispatcher::kDefaultBotId);
    EXPECT_EQ(std::ranges::count_if(Players().Players(), [](const auto& player) { return player->IsBot(); }), 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(RoomTest, ARoomThatFillsUpStartsThoughTheRoleMovesBeforeItsClockRunsOut) {
    // Ten players close the room at once and its clock runs on: the role reaches a client that heard the room close already.
    IGameData::Options().isBotsEnabled = true;
    Guest& host = Host();
    host.Choose(1);
    // The host and these eight make nine, and the player is the tenth. Guests alternate between
    // the teams: team 0 ends with places 0 to 4 and team 1 with 0 to 3, which leaves team 1, place
    // 4 for the player below.
    for (int count = 1; count < 9; ++count) {
        Guest& other = Connect();
        other.client.JoinRoom(host.client.Room()->name);
        ASSERT_TRUE(RunUntil([&] { return other.client.InRoom(); }));
        other.team = count % 2;
        other.spawnPoint = count / 2;
        other.Appear();
        other.Choose(1);
    }
    LoadBattle();
    ASSERT_TRUE(RunUntil([&] { return Players().Players().size() == 10; }));
    // The closing has been announced before the role moves, so the new master cannot count on
    // hearing it again and must carry on from the clock.
    ASSERT_EQ(host.TimesHeard(EventId::RoomClose), 1);
    host.Send(EventId::PlayerTeamChanged, EventInfo_IIII(Me(), 1, -1, 4));
    ChooseFirstUnit();
    host.client.SetMaster(Rooms().LocalActor());
    ASSERT_TRUE(AwaitStart());
    RunSeconds(0.5f);
    EXPECT_EQ(host.TimesHeard(EventId::BattleStart), 1);
}

TEST_F(RoomTest, ARoleHandedBackAtOnceStaysWhereItLands) {
    Guest& host = Host();
    Guest& strong = JoinWithAStrongerDevice();

    // The stronger device reads the round trips otherwise and hands the role straight back.
    host.client.Disconnect();
    ASSERT_TRUE(RunUntil([&] { return strong.client.IsMaster(); }));
    strong.client.SetMaster(Rooms().LocalActor());
    // Three seconds give the player's client the chance to pass the role on a second time, which
    // it must not do.
    RunSeconds(3);
    EXPECT_TRUE(Rooms().IsMaster());
    std::vector<std::pair<std::string, std::optional<bool>>> news;
    for (const Parameters& switched : heard.Of(Message::MasterSwitched)) {
        const auto change = Unpack<MasterSwitchedMessage>(switched);
        news.emplace_back(change.label, change.wasHandedHere);
    }
    // The order and the length both matter: the player gives the role away, loses it, and takes it
    // back. A further "gave master" entry would mean that the role keeps bouncing between the two.
    const std::vector<std::pair<std::string, std::optional<bool>>> expected{
        {"gave master Guest#7", true}, {"someone took the master", false}, {"taked master", true}};
    EXPECT_EQ(news, expected);
}

TEST_F(RoomTest, AJoinerAfterAnOwnBattleDoesNotReopenTheRoom) {
    // The player is the master of this first battle. Nothing left over from that role may act in
    // the next room, where he is only a joiner.
    EnterRoom();
    QuitBattle();
    ASSERT_TRUE(ReturnToHangar());

    Guest& host = Host();
    LoadBattle();
    ASSERT_TRUE(RunUntil([] { return Rooms().InRoom(); }));
    host.client.SetRoomOpen(false);
    ASSERT_TRUE(RunUntil([&] { return Get<IGameManager>().BattleOptionsReceived(); }));
    RunSeconds(0.5f);
    EXPECT_FALSE(host.client.Room()->isOpen);
}

TEST_F(RoomTest, WhenTheMasterLeavesThePlayerStartsTheBattleItself) {
    IGameData::Options().isBotsEnabled = true;
    Guest& host = Host();
    LoadBattle();
    ASSERT_TRUE(RunUntil([&] { return Players().Players().size() == 2; }));
    host.client.Disconnect();
    ASSERT_TRUE(AwaitStart());
    // Host wrote its own id to "lm"; after the handover that id stands in "pm" and the player's in
    // "lm".
    EXPECT_EQ(std::pair(Rooms().RoomProperty("pm"), Rooms().RoomProperty("lm")), std::pair(Value(host.ID()), Value(Me())));
    EXPECT_EQ(Players().GetPlayer(host.ID()), nullptr);
    // The host is off the list altogether, so the player and nine bots make the ten units.
    EXPECT_EQ(Battle().Units().size(), 10);
}

TEST_F(RoomTest, TheMastersRoleIsPassedOnToAStrongerDevice) {
    Guest& host = Host();
    // The slow line is set before joining so that the player's device compares badly, yet 250
    // stays under the 300 at which a high ping is reported.
    line.ping = 250;
    Guest& strong = JoinWithAStrongerDevice();

    host.client.Disconnect();
    EXPECT_TRUE(RunUntil([&] { return strong.client.IsMaster(); }));
    EXPECT_EQ(Unpack<MasterSwitchedMessage>(heard.Of(Message::MasterSwitched).at(0)).label, "gave master Guest#7");
}

TEST_F(RoomTest, ARoomThatClosesWhileTheMapLoadsGivesWayToANewOne) {
    Guest& host = Host();
    LoadBattle();
    // The room closes after the player has set out for it but before he is in. He must end as the
    // master of an open room, which can only be another one.
    host.client.SetRoomOpen(false);
    ASSERT_TRUE(RunUntil([] { return Rooms().IsMaster() && Rooms().Room()->isOpen; }));
    EXPECT_FALSE(log.TakeErrors("Room was destroyed while reconnecting")) << "the lobby tells that it closed: it is not tried";
}

TEST_F(RoomTest, ARefusedRoomLeadsBackToTheHangar) {
    EnterRoom();
    // The refusal is handed straight to the listener, so the test needs no room service that is
    // really full.
    dynamic_cast<RoomListener&>(Get<IGameManager>()).OnCreateRoomFailed(EntryRefusal::TooManyRooms);
    EXPECT_TRUE(AwaitHangar());
}

TEST_F(RoomTest, ClosingTheWindowCancelsTheSearch) {
    KelGUI::Event(KelEvent::WindowOpened, {KelWindow::MatchMaker});
    RunSeconds(1);
    EXPECT_TRUE(Rooms().InLobby());
    KelGUI::Event(KelEvent::WindowClosed, {KelWindow::MatchMaker});
    // The wait is expected to fail: it runs its full five seconds without a battle being loaded.
    EXPECT_FALSE(RunUntil([&] { return Get<ISceneManager>().InBattle(); }, 5));
}

TEST_F(RoomTest, ABrokenConnectionIsTriedThreeTimes) {
    line.health = Link::Health::Broken;
    // The message goes straight to the controller, and the line is already broken, so every
    // opening counted below is an attempt of this one search.
    dynamic_cast<ISubscriber&>(Get<IPhotonController>()).Reaction(Message::WindowOpened, {KelWindow::MatchMaker});
    RunSeconds(1);
    EXPECT_EQ(line.timesOpened, 3);
}

TEST_F(RoomTest, AServerThatAsksForAProtocolThatTheClientDoesNotSpeakIsReachedByItsOwnAndTheLogSaysSo) {
    auto& connection = dynamic_cast<PhotonController&>(Get<IPhotonController>());
    log.ForgetWarnings();
    connection.SetProtocol(ConnectionProtocol::Udp);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
    connection.SetProtocol(ConnectionProtocol::WebSocket);
    // The controller keeps reporting the protocol that was asked for, even though it connects by
    // its own; the warning is the only sign of the difference.
    EXPECT_EQ(connection.Protocol(), ConnectionProtocol::WebSocket);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("by WebSocket, which this client does not speak")));
    connection.Reaction(Message::WindowOpened, {KelWindow::MatchMaker});
    EXPECT_TRUE(RunUntil([] { return Rooms().InLobby(); }));
}

TEST_F(RoomTest, ASearchOpenedWhileTheLinkClosesReachesTheLobbyOnceItHasClosed) {
    auto& connection = dynamic_cast<ISubscriber&>(Get<IPhotonController>());
    connection.Reaction(Message::WindowOpened, {KelWindow::MatchMaker});
    ASSERT_TRUE(RunUntil([] { return Rooms().InLobby(); }));
    connection.Reaction(Message::LoadMapRequest, {});
    // The second search must come while the link is still closing, so no time runs between the two
    // messages. The request has to be remembered until the link is down, or the lobby is never
    // reached.
    ASSERT_EQ(Rooms().State(), ClientState::Disconnecting);
    connection.Reaction(Message::WindowOpened, {KelWindow::MatchMaker});
    EXPECT_TRUE(RunUntil([] { return Rooms().InLobby(); }));
}

TEST_F(RoomTest, AConnectionLostBeforeTheFirstSpawnShowsABox) {
    EnterRoom();
    // The kind of failure decides the text: a timed-out link gives "ConnectionTimeout", and one
    // hung up by the other side, in the next test, "ClosedByHost".
    line.health = Link::Health::TimedOut;
    ASSERT_TRUE(AwaitBox("ConnectionTimeout"));
    EXPECT_TRUE(LeaveByTheBox());
}

TEST_F(RoomTest, AConnectionLostWhileDeadShowsABox) {
    const int enemy = StartDuel().ID();
    Kill(Me(), enemy);
    RunSeconds(0.5f);
    line.health = Link::Health::HungUp;
    ASSERT_TRUE(AwaitBox("ClosedByHost"));
    EXPECT_TRUE(LeaveByTheBox());
}

TEST_F(RoomTest, AStartThatTheServerRefusesKeepsTheRoomClosed) {
    // The fault must be in place before the battle loads, so that the very first request to start
    // it is refused.
    System<HttpClient>().AddFault({.urlPart = "/battle/start"});
    LoadBattle();
    Play("expect error /battle/start");
    Play("wait text \"The server did not let this battle start.\"");
    EXPECT_FALSE(Rooms().Room()->isOpen);
    EXPECT_TRUE(LeaveByTheBox());
}

TEST_F(RoomTest, AMasterWhosePingStaysHighLeavesAndEveryAppearanceWatchesIt) {
    StartDuel();
    // Each of these messages starts another watch on the ping beside the one from the duel itself.
    // A single watch logs four times at most, so more than four lines prove that several are
    // running.
    for (int time = 0; time < 3; ++time) Dispatcher::Send(EventId::MainTankAppeared);
    line.ping = 900;
    ASSERT_TRUE(AwaitBox("Requested"));
    EXPECT_GT(CountLines("High ping detected (900 > 300)"), 4) << "one watch gives up at its fourth, and the others watch too";
    EXPECT_TRUE(log.TakeErrors("Disconnect!"));
    EXPECT_TRUE(LeaveByTheBox());
}

}  // namespace
}  // namespace Orv
