/*
 * Tests the screens around a battle: unit selection, team table, score, battle log and chat.
 * Events come in as scripted keys and clicks, as messages given straight to the UI or the chat
 * controller, or as network calls made by Receive. Results are read from the windows' texts, or
 * from a recorder subscribed to the chat controller, which shows what it passes on. Most tests
 * begin with StartDuel, which gives each team one player; the text and countdown functions are
 * static and need no battle.
 */
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/unit_destroyed_message.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/unit_battle_destroyed_message.h"
#include "game/contracts/realtime/player_joined_message.h"
#include "game/contracts/realtime/player_left_message.h"
#include "game/contracts/social/battle_chat_buttons.h"
#include "game/contracts/social/battle_chat_line.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/hud/chat/item_battle_chat_message.h"
#include "game/hud/selection/wnd_unit_selection.h"
#include "game/hud/teams/item_battle_player.h"
#include "game/hud/teams/item_battle_team.h"
#include "game/hud/teams/wnd_battle_teams.h"
#include "game/social/chat/chat_controller.h"
#include "support/battle_fixture.h"
#include "window_texts.h"

namespace Testing {
namespace {

using namespace Orv;
using testing::ElementsAre;

class BattleScreens : public BattleTest {
protected:
    /// A line as a peer would send it.
    void Receive(ChatMessage kind, const std::string& nick, const std::string& text, int team,
                 Message message = Message::ChatMessage) {
        // Goes through the network view to all receivers, so the line takes the same way as one
        // from another player. The message can be replaced to imitate a peer that sends something
        // other than chat.
        Chat().PhotonView().Call(ChatController::kLineCall, Receivers::All,
                                 {static_cast<int>(message), nick, "Text", text, team, -1, static_cast<int>(kind), -1});
    }

    static ChatController& Chat() { return *World::Current().FindComponent<ChatController>(); }
    static std::vector<std::string> Logged() { return TextsOf(KelWindow::BattleLog, KelItem::BattleLog, "TextRight"); }
    static int FallenIcons() {
        const auto icons = WindowOf(KelWindow::BattleTeams).FilterChildren(KelItem::BattleTeam);
        // Without both icons a count of zero would look like nobody having fallen. It can't be a
        // fatal check, because those need a function that returns void.
        EXPECT_EQ(icons.size(), 2u);
        return std::ranges::count_if(
            icons, [](const Handle<KelController>& icon) { return icon->GetComponent<ItemBattleTeam>()->Destroyed(); });
    }
    int MyTeam() { return Get<IPlayerListInfo>().MyTeam(); }
};

TEST(BattleTexts, ClockAndNames) {
    // Minutes aren't turned into hours, so 6000 seconds read 100:00. A time below zero reads
    // 00:00.
    const std::pair<int, const char*> clocks[] = {{754, "12:34"}, {6000, "100:00"}, {-3, "00:00"}};
    for (auto [seconds, text] : clocks) EXPECT_EQ(WndBattleTeams::CalcTimeRemaining(seconds), text);
    // Cut at the last # only, since a nick may contain one itself. A name that is nothing but an
    // id is kept whole, because cutting it would leave no text.
    const std::pair<const char*, const char*> names[] = {{"a#b#7", "a#b"}, {"Rook", "Rook"}, {"#7", "#7"}};
    for (auto [name, shown] : names) EXPECT_EQ(ItemBattleChatMessage::WithoutPlayerId(name), shown);
}

TEST(BattleTexts, TheCountdownsTitleComesBackAtNineSecondsLeft) {
    // True just around nine, not for everything below it: a difference of 0.000008 still counts as
    // nine and 0.00001 doesn't. The title is brought back at one moment, so an exact comparison
    // could miss it.
    const std::pair<float, bool> cases[] = {{9, true},         {9.000008f, true}, {8.999992f, true}, {9.00001f, false},
                                            {8.99999f, false}, {10, false},       {0, false}};
    for (auto [remaining, isBack] : cases) EXPECT_EQ(WndUnitSelection::BringsTitleBack(remaining), isBack) << remaining;
}

TEST_F(BattleScreens, AClickJustAfterTheAutomaticChoiceTakesNoSecondLife) {
    EnterRoom();
    Play("wait window UnitSelection");
    const auto& lives = Get<UnitSelectController>();
    const int unit = Get<IMainData>().State().installedUnitsOrder.front();
    const int before = lives.GetUnitLifes(unit);
    // The first drop in lives marks the automatic choice, and the click follows with no time in
    // between.
    ASSERT_TRUE(RunUntil([&] { return lives.GetUnitLifes(unit) < before; }));
    WindowOf(KelWindow::UnitSelection).GetChild(KelItem::Button, 3)->View().Click();
    // Leaves time for a second choice to take its life, if the click had caused one.
    RunSeconds(2);
    EXPECT_EQ(lives.GetUnitLifes(unit), before - 1);
}

TEST_F(BattleScreens, OnlyThePlayersOwnUnitGoneTakesItsWindowsAway) {
    StartDuel();
    const SharedPlayer foe = Players().GetTeams()[OtherTeam(MyTeam())].front();
    // The equipment window has to be showing first, or it would seem to be taken away by the first
    // message.
    ASSERT_TRUE(RunUntil([&] { return foe->CurrentUnit() && WindowOf(KelWindow::BattleEquipment).View().IsEnabled(); }));
    // Sends the message and reads the window straight after. The foe's unit goes first, because
    // the own unit's message removes the window that both checks look at.
    const auto gone = [&](IUnitBehaviour* unit) {
        Get<IUI>().Reaction(Message::UnitBattleDestroyed, Pack(UnitBattleDestroyedMessage{.unit = unit}));
        return !WindowOf(KelWindow::BattleEquipment).View().IsEnabled();
    };
    EXPECT_FALSE(gone(foe->CurrentUnit().Get())) << foe->ID();
    EXPECT_TRUE(gone(Battle().CurrentUnit())) << Me();
}

TEST_F(BattleScreens, RosterAndScoreFollowADeathAndTheReturnWithAnotherSoldier) {
    StartDuel();
    const SharedPlayer foe = Players().GetTeams()[OtherTeam(MyTeam())].front();
    // Scores are sent in order of team number, so the own 1250 goes first or second depending on
    // the player's team.
    Dispatcher::Send(EventId::TeamScoreChanged, MyTeam() == 0 ? EventInfo_II(1250, 99) : EventInfo_II(99, 1250));
    Kill(Me(), foe->ID());
    Play("wait window UnitSelection");
    EXPECT_EQ(FallenIcons(), 1);
    EXPECT_TRUE(Players().Me()->IsDestroyed());

    // Checks the pointer as well: free while a soldier is chosen, captured again once the battle
    // goes on.
    Play("expect pointer free\n click LoadoutSet#2\n click Choose\n wait no window UnitSelection\n expect pointer captured\n "
         "wait 1");
    // The second set on the screen is index 1 in the installed order.
    EXPECT_EQ(Players().Me()->CurrentUnitID(), Get<IMainData>().State().installedUnitsOrder[1]);
    EXPECT_EQ(FallenIcons(), 0);
    const auto score = [](const char* side) {
        return WindowOf(KelWindow::BattleScoreOfCommand)
            .Owner()
            .Find(fmt::format("Scores/{}/Value", side))
            ->GetComponent<Text>()
            ->Content();
    };
    // Shown in whole hundreds with the rest dropped: 1250 gives 12 and 99 gives 0.
    EXPECT_EQ(score("Ally"), "12");
    EXPECT_EQ(score("Foes"), "0");
    Play(fmt::format("expect text \"{}\"", WndBattleTeams::CalcTimeRemaining(Battle().TimeRemaining())));
}

TEST_F(BattleScreens, TheTableShowsNamesLiterallyAndMovesWhoChangesTeams) {
    StartDuel();
    Play("key Tab down\n wait window UnitSelection");
    const auto rows = WindowOf(KelWindow::UnitSelection).FilterChildren(KelItem::BattlePlayer);
    ASSERT_EQ(rows.size(), 2u);
    auto& teams = Get<IPlayerListInfo>().Teams();
    // One name is a text key and the other is markup. Both must appear letter by letter, neither
    // translated nor formatted. Their first letters differ, which gives the two players different
    // ids.
    for (const char* name : {"UI_OK", "<b>x</b>"}) {
        teams[MyTeam()].push_back(std::make_shared<PlayerData>(PlayerDetails{.id = 50 + name[0], .name = name, .level = 40}));
    }
    // The damage goes to the last one added, the player with the markup name, and is what puts
    // that row first.
    teams[MyTeam()].back()->AddStatisticItem(StatisticParameter::Damage, 5);
    // Takes the other team's whole list and leaves it empty, then keeps its one player. He is in
    // no team until the next line adds him to the own one.
    const SharedPlayer turncoat = std::exchange(teams[OtherTeam(MyTeam())], {}).front();
    teams[MyTeam()].push_back(turncoat);
    // Gives the open table time to notice the changes, which were made directly in the lists.
    RunSeconds(1.2f);

    std::vector<std::string> names;
    for (const auto& row : WindowOf(KelWindow::UnitSelection).Owner().Find("Own/Rows")->Children()) {
        names.push_back(row->GetComponent<KelView>()->GetWidget("Name")->TextComp()->PlainContent());
    }
    EXPECT_THAT(names, ElementsAre("<b>x</b>", Players().Me()->NameSimple(), "UI_OK", turncoat->NameSimple()));
}

TEST_F(BattleScreens, TheLogSpreadsABurstKeepsFiveAndEmptiesInTime) {
    StartDuel();
    // The later checks compare the log's whole content, so nothing from the start of the duel may
    // be left in it.
    RunSeconds(31);
    // A text from the other team must not appear at all.
    Receive(ChatMessage::TextMessage, "Spy", "theirs", OtherTeam(MyTeam()));
    for (const char* text : {"1", "2", "UI_OK", "<b>4</b>", "5#5", "6"})
        Receive(ChatMessage::TextMessage, "Mate#2", text, MyTeam());
    RunFrames(2);
    // Six lines came at once, but they are let in one at a time, so after two frames just the
    // first is there.
    EXPECT_THAT(Logged(), ElementsAre("1"));
    RunSeconds(6.5f);
    // By now all six have been let in. The log holds five, so the oldest, "1", has gone. The texts
    // stay as typed, with a key, markup or # in them.
    EXPECT_THAT(Logged(), ElementsAre("2", "UI_OK", "<b>4</b>", "5#5", "6"));
    RunSeconds(15);
    // Lines expire one by one, each by its own age, so the burst doesn't vanish together.
    EXPECT_EQ(Logged().size(), 4u);
}

TEST_F(BattleScreens, APeerCanSendNothingButChatLinesOfKnownKinds) {
    StartDuel();
    BusRecorder passedOn;
    Chat().AddSubscriber(passedOn);
    // Neither another message nor an unknown kind of line may reach the subscribers. The third
    // call, a known kind, shows that the way itself is open.
    Receive(ChatMessage::Connected, "Mallory", "", 0, Message::QuitToHangar);
    Receive(static_cast<ChatMessage>(99), "Mallory", "", 0);
    EXPECT_THAT(passedOn.messages, testing::IsEmpty());
    Receive(ChatMessage::Destroy, "Foe#2", "Rook#1", OtherTeam(MyTeam()));
    ASSERT_THAT(passedOn.messages, ElementsAre(Message::ChatMessage));
    EXPECT_FALSE(passedOn.Of(Message::ChatMessage)[0].Get<bool>());
}

TEST_F(BattleScreens, TheMastersLogTellsOfArrivalsDeparturesAndFalls) {
    StartDuel();
    // These lines are written by the master, so the test would mean nothing for another client.
    ASSERT_TRUE(Rooms().IsMaster());
    BusRecorder passedOn;
    Chat().AddSubscriber(passedOn);
    const int theirs = OtherTeam(MyTeam());
    Chat().Reaction(Message::Connected, Pack(PlayerJoinedMessage{.nickname = "Newcomer#7", .team = theirs, .playerId = 7}));
    Chat().Reaction(Message::Disconnected,
                    PlayerLeftMessage{.nickname = "Leaver#8", .team = theirs, .playerId = 8}.ToParameters());
    // The local player's own departure gives no line, which is why four messages make three lines.
    Chat().Reaction(Message::Disconnected,
                    PlayerLeftMessage{.nickname = "Me", .team = MyTeam(), .playerId = Rooms().LocalActor()}.ToParameters());
    // No names are filled in, so the line has an empty nick and takes the killer's team.
    Chat().Reaction(Message::Destroy, UnitDestroyedMessage{.killerTeam = theirs}.ToParameters());

    std::vector<std::tuple<ChatMessage, std::string, int>> lines;
    for (const Parameters& line : passedOn.Of(Message::ChatMessage)) {
        const auto told = Unpack<BattleChatLine>(line);
        lines.emplace_back(told.kind, told.nick, told.team);
    }
    using Line = std::tuple<ChatMessage, std::string, int>;
    EXPECT_THAT(lines, ElementsAre(Line{ChatMessage::Connected, "Newcomer#7", theirs},
                                   Line{ChatMessage::Disconnected, "Leaver#8", theirs}, Line{ChatMessage::Destroy, "", theirs}));
}

TEST_F(BattleScreens, PhrasesAndMarksShareOnePause) {
    StartDuel();
    BusRecorder passedOn;
    Chat().AddSubscriber(passedOn);
    const Parameters mark = Pack(MiniMapMarkPress{.position = Vec2(1, 2), .text = "UI_OK", .addition = "B3"});
    Chat().Reaction(Message::Button, Pack(BattleChatPhrase{.text = "Go"}));
    RunSeconds(1);
    // One second after the phrase, so this mark is refused although it is the first mark. At 2.1
    // seconds the same mark goes through.
    Chat().Reaction(Message::Button, mark);
    RunSeconds(1.1f);
    // The map key alone must not add a line either; the two lines counted are the phrase and the
    // last mark.
    Chat().Reaction(Message::Button, Pack(ButtonMessage{.key = ButtonKey::MiniMap, .mode = ButtonMode::Down}));
    Chat().Reaction(Message::Button, mark);
    const auto lines = passedOn.Of(Message::ChatMessage);
    ASSERT_EQ(lines.size(), 2u);
    // The mark's text is a key and is translated, then its addition follows after a space.
    EXPECT_EQ(lines[1].Get<std::string>(2), "OK B3");
}

TEST_F(BattleScreens, AChatThatIsHiddenWhileOpenDoesNotBlockEscape) {
    StartDuel();
    Play("key T\n wait 0.3");
    ASSERT_TRUE(System<WindowStatics>().isBattleChatOpened);
    // Tab covers the chat with the selection screen and uncovers it again. If the chat still
    // counted as open, Escape would go to it and Settings would not appear.
    Play("key Tab\n wait window UnitSelection\n key Tab\n wait 0.5\n key Escape\n wait window Settings 2");
}

}  // namespace
}  // namespace Testing
