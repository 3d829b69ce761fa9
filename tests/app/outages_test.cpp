/*
 * Puts the game through a server that refuses or stays silent, and through a data folder that is
 * read-only, full or damaged. The disk troubles are objects whose destructors undo them, so the
 * braces in a test mark how long the trouble lasts. Dismiss waits for the message box that a
 * trouble must bring up and answers it. After that the tests check that the player gets home, can
 * quit, or finds the same profile again.
 */
#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/http/http_client.h"
#include "engine/storage/files.h"
#include "game/contracts/profile/i_profile.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "runner/errand_steps.h"
#include "runner/screen_steps.h"
#include "support/battle_fixture.h"

namespace Testing {
namespace {

using namespace Orv;
namespace fs = std::filesystem;

/// While it exists no file of this process can be written to.
class FullDisk {
public:
    // A write beyond the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, as the test needs. It is ignored
    // before the limit drops.
    FullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit goes to 0. The hard limit stays as it was, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit comes back before the signal's handler, so no write can meet the zero limit
        // while the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

/// While it exists nothing in the folder can be changed, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : m_folder(std::move(folder)) { SetWritable(false); }
    ~ReadOnlyFolder() { SetWritable(true); }

private:
    // Taking away the owner's write bit stops an ordinary user. Root passes over such bits by the
    // capability CAP_DAC_OVERRIDE, so that is laid down as well. The bits can be put back without
    // it, since an owner may change the mode of his own files.
    void SetWritable(bool isWritable) const {
        const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(m_folder, fs::perms::owner_write, change);
        for (const fs::path& entry : fs::recursive_directory_iterator(m_folder))
            fs::permissions(entry, fs::perms::owner_write, change);

        // Process number 0 means the calling thread, and capabilities belong to a thread: others
        // that already run keep theirs. Version 3 of the call takes two data blocks of 32
        // capabilities each, hence the array.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct powers[2]{};
        syscall(SYS_capget, &header, powers);
        // Only the effective set loses the capability. The permitted set keeps it, so the
        // destructor can take it up again; for a user without privileges both sets are empty and
        // nothing changes.
        powers[0].effective = powers[0].permitted & ~(isWritable ? 0u : 1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, powers);
    }

    fs::path m_folder;
};

/// Waits, for as long as all the tries of a request can take, for a message box with these words, and answers it.
void Dismiss(Playthrough& play, std::string_view words, std::string_view button) {
    // The failure is thrown again with a description of the screen, which shows what stood there
    // instead of the expected box.
    try {
        play.Play(fmt::format("wait text \"{}\" 120\nwait 1\nclick \"{}\"\nwait 0.1", words, button));
    } catch (const StepFailure& failure) {
        throw StepFailure(fmt::format("{}\n{}", failure.what(), DescribeScreen(play)));
    }
}

/// The server goes away in one of the ways that a client can tell apart.
class ServerAway : public BattleTest, public testing::WithParamInterface<HttpFault::Kind> {
protected:
    void GoAway(std::string path = "") {
        for (const char* error : {"Request for", "Error on response", "Battle result load failed", "data == null"})
            log.Tolerate(error);
        // The parameter picks the kind of fault, so each test of this fixture runs once against a
        // refusing server and once against a silent one.
        HttpClient::Current().AddFault({.kind = GetParam(), .urlPart = std::move(path)});
    }

    /// From the end of a battle to a hangar that answers.
    void WalkHome() {
        Play("click Return\nwait no window EndBattle");
        Play("wait window BattleResult\nwait 2\nclick Continue\nwait window Hangar");
        EXPECT_TRUE(AwaitHangar());
    }
};

// The first start is left with Quit and the second is waited out. There the server comes back only
// while the box is asking again, so it is the last Yes that must lead into the game.
TEST_P(ServerAway, AtStartUpCanBeLeftOrWaitedOut) {
    for (const char* error : {"connect to server", "Timeout was reached", "Can't load profile", "photon regions"})
        log.Tolerate(error);
    Play("restart");
    GoAway("/player/save");
    Dismiss(*this, "Something went wrong", "Quit");
    EXPECT_TRUE(Game().GetWorld().WantsToQuit());

    Play("restart");
    GoAway();
    Dismiss(*this, "Try again?", "Yes");
    Play("wait text \"Try again?\" 120\nserver up");
    Dismiss(*this, "Try again?", "Yes");
    Play("find battle");
}

TEST_P(ServerAway, InTheHangarFailsOneRequestAndOneBattleAndNoMore) {
    Play("wait 5");
    GoAway();
    Get<IDataHandler>().Reaction(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::UnlockVehicle}));
    Dismiss(*this, "The request failed", "OK");

    // The battle is loaded with the server still away, which brings two boxes in a row. Both must
    // be answered before the way home is free, and the duel at the end shows that a later battle
    // works again.
    LoadBattle();
    Dismiss(*this, "did not let this battle start", "Quit");
    Dismiss(*this, "The connection to the battle was lost", "Quit");
    WalkHome();
    Play("server up");
    StartDuel();
}

TEST_P(ServerAway, InABattleEndsIt) {
    StartDuel();
    GoAway();
    // The link to the battle is set apart from the HTTP fault, so its health is made to match: a
    // silent server times out, a refusing one hangs up.
    line.health = GetParam() == HttpFault::Kind::Stall ? Link::Health::TimedOut : Link::Health::HungUp;
    Dismiss(*this, "The battle server has", "OK");
    Dismiss(*this, "did not confirm this battle", "OK");
    WalkHome();
}

TEST_P(ServerAway, ForTheEndReportSaysThatTheRewardsMayBeLost) {
    const int enemy = StartDuel().ID();
    // The server goes away after the duel has started and before the deciding kill, so the battle
    // itself begins normally and the report of its end meets the fault.
    GoAway();
    Kill(enemy, Me());
    Dismiss(*this, "did not confirm this battle", "OK");
    WalkHome();
}

INSTANTIATE_TEST_SUITE_P(, ServerAway, testing::Values(HttpFault::Kind::Refuse, HttpFault::Kind::Stall),
                         [](const auto& each) { return each.param == HttpFault::Kind::Stall ? "Silent" : "Refusing"; });

/// A player who has played before, on the embedded server.
class DataFolder : public GameTest {
protected:
    void SetUp() override {
        Play("skip to hangar");
        for (const char* error : {"Cannot use the files", "Cannot save the settings"}) log.Tolerate(error);
    }

    /// The game's own box names the folder and a plain reason, never the system's own words, and says what to do; its one
    /// button, Quit, answers Enter as it answers a click.
    void ExpectRefusalToStart(std::string_view answer, std::string_view reason) {
        Play(fmt::format("wait text \"Your profile cannot be kept in {}: {}\" 120", options.dataFolder.string(), reason));
        Play("expect text \"start the game with --data-dir\"\nexpect no text \"filesystem error\"");
        Play(fmt::format("wait 1\n{}\nwait 0.1", answer));
        EXPECT_TRUE(Game().GetWorld().WantsToQuit()) << answer;
        // Quitting here lets the caller start the game again under the next trouble.
        Quit();
    }

    void ExpectSamePlayer() {
        AwaitProfile(*this);
        EXPECT_EQ(Get<IProfile>().PlayerName(), "Rook1");
    }
};

TEST_F(DataFolder, ThatIsReadOnlyOrFullStopsTheStartAndCostsNoProfile) {
    Quit();
    // Kept aside because the option is pointed at a folder that does not exist yet and must be put
    // back for the later starts.
    const fs::path played = options.dataFolder;
    {
        const ReadOnlyFolder trouble(played);
        ExpectRefusalToStart("key Enter", "you may not write there.");
        // A folder that cannot even be made gets the same box.
        options.dataFolder = played / "new";
        ExpectRefusalToStart("key Enter", "you may not write there.");
        options.dataFolder = played;
    }
    {
        // The block ends before the last check, since that start needs a disk that takes writes
        // again.
        const FullDisk trouble;
        ExpectRefusalToStart("click \"Quit\"", "its disk is full.");
    }
    ExpectSamePlayer();
}

TEST_F(DataFolder, ThatFillsUpIsToldOfAndServesAgainOnceThereIsRoom) {
    for (const char* error : {"The server failed on", "Request for", "Error on response"}) log.Tolerate(error);
    {
        // This time the disk fills up under a running game, so the errands fail one by one instead
        // of the start being refused.
        const FullDisk trouble;
        EXPECT_FALSE(RunErrand(*this, Errand::Setting));
        Dismiss(*this, "Your settings and your sign-in cannot be saved", "OK");
        EXPECT_FALSE(RunErrand(*this, Errand::Purchase));
        Get<IDataHandler>().Reaction(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::UnlockVehicle}));
        Dismiss(*this, "The request failed", "OK");
    }
    for (const Errand errand : EnumValues<Errand>()) EXPECT_TRUE(RunErrand(*this, errand)) << EnumName(errand);
    // Of 50 gold one purchase of 25 was paid. Had the failed try on the full disk cost anything,
    // less than 25 would be left.
    EXPECT_EQ(Get<IProfile>().Balance().Gold(), 50 - 25);
    Quit();
    ExpectSamePlayer();
}

TEST_F(DataFolder, ADamagedFileIsSetAsideAndToldOfAndTheNextStartIsClean) {
    log.Tolerate("is damaged");
    const struct {
        const char* file;
        const char* told;
    } cases[] = {
        {"server/server.db", "The game's database was damaged"},
        {"settings.db", "The game found your soldier again on this computer"},
    };
    for (const auto& [file, told] : cases) {
        Quit();
        const fs::path damaged = options.dataFolder / file;
        // The game has been quit by now, so the next start is the first to meet the 4096 letters
        // that replace the database.
        Engine::WriteWholeFile(damaged, std::string(4096, 'x'));
        Play("wait text \"Click to start\"\nclick Loader");
        // The box says where the damaged file went.
        Play(fmt::format("wait text \"{}\"\nexpect text \"{}.damaged\"", told, fs::path(file).filename().string()));
        Dismiss(*this, told, "OK");
        // The file set aside must hold the same bytes: it is moved out of the way, not mended or
        // emptied.
        EXPECT_EQ(Engine::ReadWholeFile(damaged.string() + ".damaged"), std::string(4096, 'x')) << file;
        Quit();
        // A further start must be silent about damage, and it leaves a working folder for the next
        // case.
        Play("skip to hangar\nexpect no text \"damaged\"\nexpect window Hangar");
    }
}

}  // namespace
}  // namespace Testing
