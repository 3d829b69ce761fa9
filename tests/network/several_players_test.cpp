#include <deque>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/http/url.h"
#include "support/engine_bad_line.h"
#include "support/engine_child_process.h"
#include "support/rounds.h"

namespace Testing {
namespace {

using testing::SizeIs;

constexpr int kPlayers = 3;
constexpr double kPatience = 120;        ///< Seconds. Every wait is for a fact, so a slow machine only takes longer.
constexpr double kBattlePatience = 420;  ///< Seconds.
/// Seconds from the death of the master to bots that move again on every other client, when nothing on the way is lost. The
/// room service gives up a silent master within a second; the news and then the bots' moves each cross the line, which on the
/// worse line takes a round trip more, and a client plays another's moves back as late as 1.4 times their travel.
constexpr double kTakeOverSeconds = 2;
/// Datagrams lost on the way that a take-over may wait for, each until its next try: the far end of the link takes nothing
/// sent after a lost one until it has come. The way crosses the line four or five times: the dead master's last datagrams,
/// the news to each client, and the new master's first streams to the service and on. The client that is handed the role may
/// hand it on to one with a better round trip, which crosses it twice more. On the worse line, which loses one datagram in
/// ten, 4 take-overs of 164 waited for two or three (2.2 to 3.1 s), and none for more.
constexpr int kLossesWaitedFor = 3;
/// A round trip of 150 ms, with one packet in twenty lost; under tools/stress.sh, of 300 ms with one in ten lost, and the
/// master is killed twice.
constexpr BadLine::Faults kBadLine{.delay = 75, .jitter = 25, .loss = 0.05f};
constexpr BadLine::Faults kWorseLine{.delay = 150, .jitter = 25, .loss = 0.10f};
/// Milliseconds. The game compares its round trip with the server's limit, 300 ms: a line of 300 ms round trips, with its
/// jitter, its resent packets and the frames that each end waits for, measures above it most of the time, so a real player
/// there is rightly sent back. The clients on the worse line are allowed this much, and the limit is still at work.
constexpr int kWorseLinePings = 1000;

/// Seconds until the link tries a lost datagram again: a round trip and four times its spread.
double RetrySeconds(const BadLine::Faults& line) {
    return (2.0 * (line.delay + line.jitter) + 4.0 * line.jitter) / 1000;
}

/// Three clients in processes of their own against `brakmoor-server`, in real time. network/player/ says what a client is told
/// and what it reports. A wait that fails throws, and a failed test prints what each process has said.
class SeveralPlayers : public testing::Test {
protected:
    SeveralPlayers() {
        setenv("BRAKMOOR_SIGNING_KEY", "several-players", 1);
        m_server.emplace(std::vector<std::string>{"--room-wait", "300"});
    }

    void TearDown() override {
        if (!HasFailure() && !std::getenv("BRAKMOOR_LOG")) return;
        fmt::print("--- server\n{}", m_server->process.Output());
        for (const ChildProcess& player : m_processes) fmt::print("--- player\n{}", player.Output());
    }

    int RoomPort() const { return Engine::HostAndPortOf(m_server->url).port; }

    void Start(int roomPort) {
        for (int seed = 1; seed <= kPlayers; ++seed) {
            const std::vector<std::string> arguments{m_server->url, std::to_string(roomPort), std::to_string(seed)};
            m_players.push_back(&m_processes.emplace_back("brakmoor-player", arguments));
        }
        AwaitFromAll("in the hangar");
    }

    /// The first player's search opens a room, which the others' searches find.
    void Meet(int roomPort, std::optional<int> allowedPings = std::nullopt) {
        Start(roomPort);
        if (allowedPings) TellAll(fmt::format("allow pings of {}", *allowedPings));
        m_players.front()->Tell("search");
        Await("an open room", [&] { return m_players.front()->HasSaid("in the room "); });
        for (ChildProcess* player : m_players | std::views::drop(1)) player->Tell("search");
        AwaitFromAll(fmt::format("players with a team: {}", kPlayers));
        TellAll("close the room");
        AwaitFromAll("started");
    }

    /// Streams carry the first two, and remote calls the others.
    void WatchEachOther() {
        for (const std::string_view deed : {"move", "shoot", "reload", "switch weapons"})
            AwaitFromAll(fmt::format("saw a player {}: ", deed), kPlayers - 1);
        AwaitFromAll("saw a player hurt a player");
        AwaitFromAll("saw a kill");
    }

    /// A player lays a device; every client's copy of it acts at the same spot and goes. A device goes with its layer, who
    /// may fall to a bot before it has acted: then he lays another.
    void WatchDevices() {
        constexpr std::size_t kLayings = 5;
        for (std::size_t laying = 0; laying < kLayings; ++laying) {
            m_players.front()->Tell("lay a device");
            Await("a device that has acted and gone everywhere, or gone before it acted",
                  [&] { return HasActedAndGoneEverywhere() || GoneBeforeActing() > laying; });
            if (HasActedAndGoneEverywhere()) return;
        }
        FAIL() << kLayings << " devices went before they acted";
    }
    bool HasActedAndGoneEverywhere() const {
        for (const std::string& acted : m_players.front()->Said("saw device ")) {
            const auto words = Engine::Split(acted, " ");
            if (words.size() < 2 || words[1] != "of") continue;
            const std::string gone = fmt::format("saw device {} gone", words[0]);
            const auto sawAll = [&](const ChildProcess* player) {
                return player->HasSaid("saw device " + acted) && player->HasSaid(gone);
            };
            if (std::ranges::all_of(m_players, sawAll)) return true;
        }
        return false;
    }
    /// The layer's devices that his own client saw go without having seen them act.
    std::size_t GoneBeforeActing() const {
        const std::vector<std::string> said = m_players.front()->Said("saw device ");
        return static_cast<std::size_t>(std::ranges::count_if(said, [&](const std::string& line) {
            const auto words = Engine::Split(line, " ");
            const auto actedFirst = [&](const std::string& other) { return other.starts_with(words[0] + " of "); };
            return words.size() == 2 && words[1] == "gone" && std::ranges::none_of(said, actedFirst);
        }));
    }

    /// `losses` counts this one.
    void KillTheMaster(std::size_t losses) {
        const auto isMaster = [](const ChildProcess* player) { return player->Said("master: ").back() == "me"; };
        Await("one master", [&] { return std::ranges::count_if(m_players, isMaster) == 1; });
        const auto master = std::ranges::find_if(m_players, isMaster);
        constexpr auto kTakenOver = "after the master changed, saw a bot move";
        std::map<const ChildProcess*, std::size_t> before;
        for (const ChildProcess* player : m_players) before[player] = player->Said(kTakenOver).size();
        (*master)->Kill();
        const auto death = std::chrono::steady_clock::now();
        m_players.erase(master);
        const auto sinceDeath = [death] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - death).count();
        };
        // Apart, the parts of the time: the service's giving up and its news to the new master, the news to everybody, and
        // then the new master's bots on the line.
        constexpr auto kChange = "saw the master change";
        std::map<const ChildProcess*, std::size_t> changesBefore;
        for (const ChildProcess* player : m_players) changesBefore[player] = player->Said(kChange).size();
        std::optional<double> heardOfItsRole;
        std::optional<double> heardEverywhere;
        Await("bots that move again everywhere", [&] {
            if (!heardOfItsRole && std::ranges::any_of(m_players, isMaster)) heardOfItsRole = sinceDeath();
            const auto hasHeard = [&](const auto* player) { return player->Said(kChange).size() > changesBefore[player]; };
            if (!heardEverywhere && std::ranges::all_of(m_players, hasHeard)) heardEverywhere = sinceDeath();
            return std::ranges::all_of(m_players,
                                       [&](const auto* player) { return player->Said(kTakenOver).size() > before[player]; });
        });
        const double takeOver = sinceDeath();
        EXPECT_LT(takeOver, kTakeOverSeconds + m_slowerLine + kLossesWaitedFor * m_retrySeconds);
        fmt::print("the bots moved again {:.2f} s after the master's death; the new master knew its role after {:.2f} s, "
                   "everybody knew of the change after {:.2f} s\n",
                   takeOver, heardOfItsRole.value_or(takeOver), heardEverywhere.value_or(takeOver));
        m_takeOvers.push_back(takeOver);
        m_news.push_back(heardEverywhere.value_or(takeOver));

        AwaitFromAll("lost a player", losses);
        Await("a new master", [&] { return std::ranges::count_if(m_players, isMaster) == 1; });
        for (const std::string_view fact : {"the clock run", "a bot move", "a bot shoot", "a bot respawn"})
            AwaitFromAll(fmt::format("after the loss, saw {}", fact), losses);
    }

    /// Under tools/stress.sh the battle takes its whole course.
    void ExpectOneResult() {
        if (!std::getenv("BRAKMOOR_STRESS")) TellAll("run out the clock");
        Await("the result", [&] { return AllHaveSaid("result: winner "); }, kBattlePatience);
        const auto result = m_players.front()->Said("result: ");
        for (const ChildProcess* player : m_players) EXPECT_EQ(player->Said("result: "), result);
        EXPECT_THAT(m_players.front()->Said("result: player "), SizeIs(10));
        const auto hasLeft = [](const std::string& line) { return line.ends_with("has left"); };
        EXPECT_EQ(std::ranges::count_if(result, hasLeft), kPlayers - std::ssize(m_players));
        EXPECT_FALSE(m_players.front()->HasSaid("result: score 0 to 0"));

        AwaitFromAll("back in the hangar");
        for (ChildProcess* player : m_players) {
            EXPECT_TRUE(WaitUntil([=] { return player->ExitCode().has_value(); }, kPatience));
            EXPECT_EQ(player->ExitCode(), 0);
        }
        EXPECT_FALSE(m_server->process.ExitCode());
        for (const ChildProcess& player : m_processes) EXPECT_THAT(player.Said("error: "), testing::IsEmpty());
    }

    void TellAll(std::string_view order) const {
        for (const ChildProcess* player : m_players) player->Tell(order);
    }

    void AwaitFromAll(const std::string& start, std::size_t times = 1) {
        Await(fmt::format("'{}' from everybody", start), [&] { return AllHaveSaid(start, times); });
    }

    const std::vector<ChildProcess*>& Players() const { return m_players; }

private:
    bool AllHaveSaid(std::string_view start, std::size_t times = 1) const {
        return std::ranges::all_of(m_players, [=](const ChildProcess* player) { return player->Said(start).size() >= times; });
    }

    void Await(const std::string& what, const std::function<bool()>& condition, double seconds = kPatience) {
        const auto hasFailed = [](ChildProcess* player) { return player->ExitCode().value_or(0) != 0; };
        WaitUntil([&] { return condition() || std::ranges::any_of(m_players, hasFailed); }, seconds);
        if (!condition()) throw std::runtime_error("Waited in vain for " + what);
    }

    std::optional<ServerProcess> m_server;
    std::deque<ChildProcess> m_processes;
    std::vector<ChildProcess*> m_players;  ///< Those that have not been killed.

protected:
    std::vector<double> m_takeOvers;  ///< Seconds from each death of a master to bots that move again everywhere.
    std::vector<double> m_news;       ///< Seconds from each death of a master to every client's knowing of the new one.
    double m_slowerLine = 0;          ///< Seconds that the line's round trip takes beyond the usual bad line's.
    double m_retrySeconds = 0;        ///< Seconds until the link tries a datagram again that the line has lost.
};

TEST_F(SeveralPlayers, FightOneBattleAndAgreeOnItsResult) {
    Meet(RoomPort());
    WatchEachOther();
    WatchDevices();
    ExpectOneResult();
}

TEST_F(SeveralPlayers, SearchTogetherAndMeetInOneRoom) {
    Start(RoomPort());
    TellAll("search");
    AwaitFromAll(fmt::format("players with a team: {}", kPlayers));
    const auto room = Players().front()->Said("in the room ");
    for (const ChildProcess* player : Players()) EXPECT_EQ(player->Said("in the room "), room);
}

TEST_F(SeveralPlayers, DropWhatAPlayerForges) {
    Meet(RoomPort());
    WatchEachOther();
    const auto isMaster = [](const ChildProcess* player) { return player->Said("master: ").back() == "me"; };
    ChildProcess* forger = *std::ranges::find_if_not(Players(), isMaster);
    forger->Tell("forge");
    // Three events for each of the other two players' soldiers, and the capture of a base.
    const auto drops = [](const ChildProcess* player, std::string_view what) {
        return std::ranges::count_if(player->Said("warning: "),
                                     [&](const std::string& line) { return line.find(what) != std::string::npos; });
    };
    for (const ChildProcess* player : Players()) {
        if (player == forger) continue;
        EXPECT_TRUE(WaitUntil([&] { return drops(player, "who may not send it") >= 6; }, kPatience));
        EXPECT_TRUE(WaitUntil([&] { return drops(player, "'ReceiveCaptured' of player") >= 1; }, kPatience));
    }
    ExpectOneResult();
}

TEST_F(SeveralPlayers, OutliveTheirMasterOnABadLine) {
    const bool isStress = std::getenv("BRAKMOOR_STRESS") != nullptr;
    const BadLine::Faults faults = isStress ? kWorseLine : kBadLine;
    const BadLine line(RoomPort(), faults);
    m_slowerLine = 2 * (faults.delay - kBadLine.delay) / 1000.0;
    m_retrySeconds = RetrySeconds(faults);
    Meet(line.Port(), isStress ? std::optional(kWorseLinePings) : std::nullopt);
    WatchEachOther();
    const std::size_t losses = isStress ? 2 : 1;
    for (std::size_t loss = 1; loss <= losses; ++loss) KillTheMaster(loss);
    ExpectOneResult();
    EXPECT_GT(line.LostCount(), 0);
    if (!HasFailure())
        Figure(fmt::format(
            "three clients on a line of {} ms round trips losing {:.0f} %, the master killed {} times: one result, "
            "the bots moving again after {:.1f} s, the news of the new master everywhere after {:.1f} s",
            2 * faults.delay, 100 * faults.loss, losses, fmt::join(m_takeOvers, " s and "), fmt::join(m_news, " s and ")));
}

}  // namespace
}  // namespace Testing
