/*
 * Kills the game or its server amid errands, or loses the server's answers, and checks that no
 * confirmed errand is missing and none is done twice. RunAllErrands counts what the game was told
 * had succeeded, while Stored counts the same errands afresh from copies of the database files.
 * The tests compare the two, or compare the growth of the stored counts with what a killed game
 * had printed.
 */
#include <future>
#include <random>
#include <thread>

#include "backend/server/server_settings.h"
#include "engine/core/json.h"
#include "engine/http/http_client.h"
#include "engine/http/url.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "runner/errand_steps.h"
#include "support/engine_child_process.h"
#include "support/game_fixture.h"
#include "support/rounds.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;
using Counts = std::map<Errand, std::int64_t>;

constexpr double kLaunchSeconds = 60;
// At 25 gold a day this pays for four million purchases, so no run ends for want of money.
constexpr std::int64_t kStartingGold = 100'000'000;
constexpr std::int64_t kStartingSilver = 100'000'000;
constexpr std::int64_t kVipUntil = 2'000'000'000;
constexpr int kVipDayGold = 25;
constexpr int kDay = 86'400;

/// A file as a dead process left it. Only a copy is opened, so that mending the original is left to the next process.
class Remains {
public:
    explicit Remains(const fs::path& file) : database(Copy(file)) {
        EXPECT_EQ(database.FirstRow("PRAGMA integrity_check")->Text(0), "ok") << file;
    }

private:
    fs::path Copy(const fs::path& file) {
        // The whole folder is copied, so that journal files beside the database come along;
        // without them its latest changes could be missing. Without options fs::copy leaves out
        // subfolders, so the server's folder is not copied along with the settings.
        fs::copy(file.parent_path(), m_copy.Path());
        return m_copy / file.filename().string();
    }

    TemporaryFolder m_copy;

public:
    // Declared after m_copy on purpose. Members are built in the order of declaration, and Copy
    // needs the folder; they go in reverse, so the database is closed before its folder is
    // removed.
    Database database;
};

/// One rich player, whose errands are counted from the files.
class SuddenDeath : public GameTest {
protected:
    void CreatePlayer() {
        log.Tolerate("/player/save failed");
        AwaitProfile(*this);
        // The profile is JSON in one column. json_set changes these three fields and leaves the
        // rest as the server wrote it.
        Database(serverFolder / "server.db")
            .Run("UPDATE players SET profile = json_set(profile, '$.Gold', ?, '$.Silver', ?, '$.VipExpiration', ?)",
                 {kStartingGold, kStartingSilver, kVipUntil});
    }

    /// Also checks that no errand is half done.
    Counts Stored() {
        Remains settings(options.dataFolder / "settings.db");
        Remains server(serverFolder / "server.db");
        const auto players = server.database.Rows("SELECT profile FROM players");
        EXPECT_EQ(players.size(), 1u) << "the game has forgotten who it is";
        const Json profile = Json::Parse(players.at(0).Text(0)).value();

        // Purchases are worked out from the gold that is gone and then checked against the VIP
        // time. If 75 gold is missing, that makes 3 purchases, and the time must have moved by 3 *
        // 86'400 = 259'200. Gold taken without a day given, or the reverse, fails here.
        const std::int64_t purchases = (kStartingGold - profile["Gold"].AsInt64()) / kVipDayGold;
        EXPECT_EQ(profile["VipExpiration"].AsInt64(), kVipUntil + purchases * kDay);
        // COUNT(result) passes over rows whose result is null, so a battle without a stored result
        // does not count as an errand done.
        const SqlRow battles = *server.database.FirstRow("SELECT COUNT(result), SUM(experience) FROM battles");
        EXPECT_EQ(profile["Experience"].AsInt64(), battles.Int(1));
        EXPECT_EQ(kStartingSilver - profile["Silver"].AsInt64(), battles.Int(0) * kErrandRefill)
            << "each battle refills its rounds once";

        return {
            {Errand::Setting, settings.database.FirstRow("SELECT SUM(value) FROM entries WHERE key = ?", {kErrandKey})->Int(0)},
            {Errand::Save, profile["Achievements"][kErrandKey].AsInt()},
            {Errand::Purchase, purchases},
            {Errand::Battle, battles.Int(0)}};
    }

    void RunAllErrands() {
        for (const Errand errand : EnumValues<Errand>()) {
            EXPECT_TRUE(RunErrand(*this, errand)) << EnumName(errand);
            ++confirmed[errand];
        }
    }

    // Moment(40) gives from 0 to 39'999 microseconds. The dice have a fixed seed, so the moments
    // come in the same order in every run.
    std::chrono::microseconds Moment(int latestMilliseconds) {
        return std::chrono::microseconds(m_dice() % (latestMilliseconds * 1000));
    }

    fs::path serverFolder = options.dataFolder / "server";
    Counts confirmed;

private:
    std::mt19937 m_dice{1};
};

/// The same with the server in a process of its own, which comes back at the same address.
class SuddenDeathOfTheServer : public SuddenDeath {
protected:
    void SetUp() override {
        // The server is killed on purpose, so a request that is not an errand may meet it dead: the hangar's news, say.
        // Such a request is tried once and its failure is logged; the errands must still all be kept, which is checked.
        for (const char* cutOff : {"Request for", "IsNetwork 'True'"}) log.Tolerate(cutOff);
        // Both sides read the key from a file in their own folder, so the two are written before
        // the server and the game start.
        for (const fs::path& folder : {options.dataFolder, serverFolder})
            WriteWholeFile(folder / Backend::kSigningKeyFile, "key");
        StartServer();
        CreatePlayer();
    }

    void StartServer() {
        constexpr auto kListening = "Listening on ";
        // The first start asks for port 0 and the system picks a free one. Later starts take the
        // port out of the kept address, so the game finds the server where it was.
        const std::string port = options.serverUrl.empty() ? "0" : std::to_string(HostAndPortOf(options.serverUrl).port);
        // Another test may hold the port for a moment.
        const auto listens = [&] {
            // A server that has exited, for instance because its port was taken, is launched again
            // at the next look until the time is up.
            if (!server || server->ExitCode())
                server.emplace("brakmoor-server", std::vector<std::string>{"--port", port, "--data-dir", serverFolder});
            return server->HasSaid(kListening);
        };
        if (!WaitUntil(listens, kLaunchSeconds)) throw StepFailure("the server does not start: " + server->Output());
        options.serverUrl = server->Said(kListening).front();
    }

    std::optional<ChildProcess> server;
};

TEST_F(SuddenDeath, OfEveryFirstAnswerDoesNothingTwice) {
    CreatePlayer();
    // Each of the five paths loses one answer, so the game has to send that request again although
    // the server may have carried it out.
    for (const char* path : {"/player/save", "/bank/buy", "/battle/start", "/battle/events", "/battle/end"})
        HttpClient::Current().AddFault({.kind = HttpFault::Kind::LoseAnswer, .urlPart = path, .count = 1});
    RunAllErrands();
    EXPECT_EQ(Stored(), confirmed);
}

TEST_F(SuddenDeath, OfTheGameKeepsWhatWasConfirmedAndNothingThatWasNotBegun) {
    CreatePlayer();
    // The game in this process must let go of the data folder before child processes take it over.
    Quit();
    const TemporaryFolder scripts;
    WriteWholeFile(scripts / "errands", "run errands");

    Counts before = Stored();
    int kills = 0;
    for (int round = 0; round < Rounds(4, 500) && !HasFailure(); ++round, ++kills) {
        ChildProcess game("brakmoor-scenario", {scripts / "errands", "--data-dir", options.dataFolder});
        // Rounds 1, 5, 9 and so on die within the first 500 ms of the launch. The others first
        // wait for a confirmed battle and die within 40 ms after it.
        const bool diesStarting = round % 4 == 1;
        if (!diesStarting) WaitUntil([&] { return game.ExitCode() || game.HasSaid("confirmed Battle"); }, kLaunchSeconds);
        std::this_thread::sleep_for(Moment(diesStarting ? 500 : 40));
        game.Kill();
        ASSERT_TRUE(game.ExitCode() == -1 && (diesStarting || game.HasSaid("confirmed Battle"))) << game.Output();

        for (const auto& [errand, count] : Stored()) {
            SCOPED_TRACE(fmt::format("{} in round {}", errand, round));
            // std::exchange returns the count of the round before and stores the new one as the
            // start for the next.
            const std::int64_t added = count - std::exchange(before[errand], count);
            // The kill may fall between storing an errand and telling of it, so the growth has two
            // bounds. With 3 begun and 2 confirmed, both 2 and 3 are right; 1 would be a loss and
            // 4 a repetition.
            EXPECT_GE(added, std::ssize(game.Said(fmt::format("confirmed {}", errand))));
            EXPECT_LE(added, std::ssize(game.Said(fmt::format("begun {}", errand))));
        }
    }
    if (!HasFailure()) Figure(fmt::format("kills of the game around saves and purchases: {}", kills));
}

TEST_F(SuddenDeathOfTheServer, LosesNothingAndDoesNothingTwiceWhenItIsBackForTheRetry) {
    std::atomic<bool> isStruck = false;
    std::future<void> killer;
    // Runs on the game's own thread before a frame. killer.get() waits until Kill has returned, so
    // the two threads do not touch the server at once, and it leaves the future invalid, which
    // ends the loop of errands below.
    const Subscription restart = beforeFrame.Subscribe([&] {
        if (!isStruck.exchange(false)) return;
        killer.get();
        StartServer();
    });

    int kills = 0;
    for (int round = 0; round < Rounds(10, 500) && !HasFailure(); ++round, ++kills) {
        // The moment is drawn while the lambda is made, on the test's thread, so the dice are not
        // shared with the killer.
        killer = std::async(std::launch::async, [&, moment = Moment(40)] {
            std::this_thread::sleep_for(moment);
            isStruck = true;
            server->Kill();
        });
        while (killer.valid()) RunAllErrands();
        // Equality holds in both directions: a lost errand makes the stored count too small, a
        // repeated one too large.
        EXPECT_EQ(Stored(), confirmed) << "round " << round;
    }
    if (!HasFailure()) Figure(fmt::format("kills of the server around saves and purchases: {}", kills));
    const auto isCutOff = [](const std::string& line) { return line.find("Request for") != std::string::npos; };
    // Recorded and not checked, since how many requests a kill cuts off depends on timing.
    RecordProperty("requestsCutOff", static_cast<int>(std::ranges::count_if(log.Warnings(), isCutOff)));
}

}  // namespace
}  // namespace Testing
