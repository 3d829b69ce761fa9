#include <cstdlib>
#include <optional>

#include "backend/game_server.h"
#include "backend/server/server_settings.h"
#include "engine/storage/files.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

/// A player who names another server and has not been given its key.
class MissingSigningKey : public GameTest {
protected:
    MissingSigningKey() {
        if (const char* key = std::getenv("BRAKMOOR_SIGNING_KEY")) m_kept = key;
        unsetenv("BRAKMOOR_SIGNING_KEY");
        // Nothing listens on this port, so no answer of a server comes into the start.
        options.serverUrl = "http://127.0.0.1:1";
        log.Tolerate("Couldn't connect to server");
    }
    ~MissingSigningKey() override {
        if (m_kept) setenv("BRAKMOOR_SIGNING_KEY", m_kept->c_str(), 1);
    }

    std::optional<std::string> m_kept;
};

TEST_F(MissingSigningKey, IsToldOnceTheServerAnswersAndAServerThatIsAwayIsToldFirst) {
    // Nothing answers at all, which is the first thing wrong.
    Play("wait text \"The game server cannot be reached\"");
    Play("expect no text \"signing key\"");
    Quit();

    const Backend::GameServer other({.signingKey = "the-key-of-that-server"});
    options.serverUrl = other.Url();
    const std::filesystem::path file = options.dataFolder / Backend::kSigningKeyFile;
    Play(fmt::format("wait text \"The server {} needs its signing key\"", other.Url()));
    Play(fmt::format("expect text \"Set BRAKMOOR_SIGNING_KEY to it, or put it in {}\"", file.string()));
    Play("wait 1\nkey Enter\nwait 0.1");
    EXPECT_TRUE(Game().GetWorld().WantsToQuit());
    Quit();

    // Given in the file, the key takes the start on to the server, which is away.
    options.serverUrl = "http://127.0.0.1:1";
    Engine::WriteWholeFile(file, "a-key-of-that-server\n");
    Play("wait text \"The game server cannot be reached\"");
    Play("expect no text \"signing key\"");
}

}  // namespace
}  // namespace Testing
