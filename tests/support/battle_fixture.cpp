/*
 * Runs the whole game from the hangar through a battle and back, with guests as further clients of
 * the same room host. SetUp puts a WatchedLink between the game and that host, so a test can spoil
 * the connection through `line`. LoadBattle subscribes `heard` to the battle's messages, from
 * which AwaitEnd later reads the outcome. The waiting methods run the game until a condition
 * holds, so they also drive everything that has to happen meanwhile.
 */
#include "support/battle_fixture.h"

#include "backend/game_server.h"
#include "backend/server/router.h"
#include "engine/rooms/local_link.h"
#include "engine/rooms/room_host.h"
#include "engine/rooms/room_ticket.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/hud/battle_window_setups.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_connector.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Testing {

using namespace Orv;

namespace {

/// A link that is as sound and as quick as the test says.
class WatchedLink final : public Link {
public:
    // Refers to the test's line rather than copying it, so a change of health or ping takes effect
    // at once on a link already open. The count tells a test how often the game has connected.
    WatchedLink(std::unique_ptr<Link> link, RoomLine& line) : m_link(std::move(link)), m_line(line) { ++line.timesOpened; }

    void Send(const Packet& packet, Delivery delivery) override { m_link->Send(packet, delivery); }
    // Nothing is taken from the inner link unless the line is open, while Send passes packets on
    // whatever the health.
    std::optional<Packet> Receive() override { return GetHealth() == Health::Open ? m_link->Receive() : std::nullopt; }
    Health GetHealth() const override { return m_line.health; }
    int RoundTripMilliseconds() const override { return m_line.ping; }

private:
    std::unique_ptr<Link> m_link;
    RoomLine& m_line;
};

}  // namespace

void BattleTest::SetUp() {
    Play("skip to hangar");
    // The rooms of the game's own service, whose battles its server settles.
    m_host = Game().EmbeddedRooms() ? Game().EmbeddedRooms() : std::make_shared<RoomHost>([] { return Time::Real(); });
    // The factory runs for each link that the game opens, so every new connection is wrapped and
    // counted as well. It reads m_host at that moment, which is why the host is chosen first.
    Rooms().UseLinks([this] { return std::make_unique<WatchedLink>(LocalLinksTo(m_host)(), line); });
    IGameData::Options().isBotsEnabled = false;
}

// Guests go before the game does, the last to come first, so they leave while the game still
// stands.
void BattleTest::TearDown() {
    while (!m_guests.empty()) m_guests.pop_back();
    GameTest::TearDown();
}

// ASSERT_TRUE leaves only the method it stands in, so after a failure here EnterRoom still goes on
// to its own wait. It also needs a method that returns void; those that return something use
// EXPECT_TRUE.
void BattleTest::LoadBattle() {
    KelGUI::Event(KelEvent::WindowOpened, {KelWindow::MatchMaker});
    // The connector appears in the container only some frames after the window event, and the
    // subscriptions below need it.
    ASSERT_TRUE(RunUntil([] { return Container::Active().TryGet<IConnector>() != nullptr; }));
    // Forgets the messages of an earlier battle, whose end AwaitEnd would otherwise take for this
    // one's.
    heard.Clear();
    Get<IGameController>().AddSubscriber(heard);
    Get<IConnector>().AddSubscriber(heard);
}

void BattleTest::EnterRoom() {
    LoadBattle();
    // The room is looked at only once the player is in it. The team is negative until one has been
    // given.
    ASSERT_TRUE(RunUntil([&] { return Rooms().InRoom() && Rooms().Room()->isOpen && Get<IPlayerListInfo>().MyTeam() >= 0; }));
    RunFrames(2);
}

Guest& BattleTest::Connect() {
    Guest& guest = m_guests.emplace_back(LocalLinksTo(m_host));
    // The game's own room service lets in only those whom its server vouches for.
    if (Backend::GameServer* server = Game().EmbeddedServer()) {
        // The guest is already in the list, so the first is "guest 1", and each gets a holder's
        // name of its own.
        const std::string holder = fmt::format("guest {}", m_guests.size());
        guest.client.Settings().ticket = IssueRoomTicket(server->Requests().Settings().roomTicketKey, holder);
    }
    // The ticket must be set before this wait, which is what drives the guest's connection.
    EXPECT_TRUE(RunUntil([&] { return guest.client.IsReady(); }));
    return guest;
}

// The player must be in a room already, because the guest joins it by name. The guest appears only
// once inside, and is handed back when it has a team.
Guest& BattleTest::Invite(int maxRespawns) {
    Guest& guest = Connect();
    // A player who did not get into a room fails the test, which goes on without a room to invite the guest to.
    const RoomInfo* room = Rooms().Room();
    if (!room) ADD_FAILURE() << "the player is in no room to invite a guest to";
    guest.client.JoinRoom(room ? room->name : std::string());
    EXPECT_TRUE(RunUntil([&] { return guest.client.InRoom(); }));
    guest.Appear(maxRespawns);
    EXPECT_TRUE(RunUntil([&] { return guest.team >= 0; }));
    return guest;
}

// The order matters: the room comes first, then the guest in it, and the battle is awaited only
// when both sides have chosen.
Guest& BattleTest::StartDuel(int guestRespawns) {
    EnterRoom();
    Guest& guest = Invite(guestRespawns);
    guest.Choose(1);
    ChooseFirstUnit();
    EXPECT_TRUE(AwaitStart());
    return guest;
}

// Selects the unit in the controller and then reports it to the players, as two separate steps. At
// least one unit must be alive, since its ID is read.
void BattleTest::ChooseFirstUnit() {
    const IUnitHangar* unit = Get<UnitSelectController>().GetFirstAliveUnit();
    Get<UnitSelectController>().SelectUnit(unit);
    Players().Reaction(Message::UnitBattleSelected, {unit->ID()});
}

bool BattleTest::AwaitStart() {
    // Waits for the player's own unit too, so that a test can use it straight away.
    return RunUntil([&] { return Players().BattleStarted() && Battle().CurrentUnit(); });
}

// Sends the finished event with no shot behind it; apart from the two ids the hit keeps its
// default values.
void BattleTest::Kill(int victim, int attacker) {
    Dispatcher::Send(EventId::UnitKilled, ShellHitEvent{.hit = ShellHitInfo{.victimId = victim, .attackerId = attacker}},
                     EventTargetType::ToAll);
}

void BattleTest::QuitBattle() {
    // Delivers the accepted answer directly, without a message box having been opened.
    Get<IGameController>().Reaction(Message::MessageBoxResult,
                                    MessageBoxAnswer{.type = MessageBoxType::QuitToHangar, .isAccepted = true}.ToParameters());
}

std::optional<EndBattle> BattleTest::AwaitEnd() {
    std::optional<EndBattle> end;
    RunUntil([&] {
        // Goes through everything heard since LoadBattle at each check, so an end announced before
        // this call is found too. Requests without an outcome are passed over, and of several
        // outcomes the last one counts.
        for (const Parameters& request : heard.Of(Message::LayoutRequest)) {
            if (auto outcome = SetupOf<EndBattleSetup>(request).outcome) end = outcome;
        }
        return end.has_value();
    });
    // Empty if the wait ran out; the caller has to check.
    return end;
}

bool BattleTest::ReturnToHangar() {
    // Has a limit of its own, 120, and does not ask to quit if the end of the battle never
    // finishes.
    if (!RunUntil([&] { return Get<IMainData>().State().battleEndFinished; }, 120)) return false;
    Get<IGameController>().Reaction(Message::QuitToHangar, {});
    return AwaitHangar();
}

bool BattleTest::AwaitHangar() {
    const bool isBack = RunUntil([&] { return !Get<ISceneManager>().InBattle(); });
    // Gives the connection time to close after the scene has changed, as the result also requires
    // that the game is no longer connected.
    RunSeconds(1);
    return isBack && !Rooms().IsConnected();
}

int BattleTest::CountLines(std::string_view part) const {
    // Counts lines, not occurrences: a line that holds the part twice adds one.
    return static_cast<int>(std::ranges::count_if(log.Lines(), [=](const std::string& text) { return Contains(text, part); }));
}

}  // namespace Testing
