#include <csignal>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "backend/game_server.h"
#include "backend/room_server.h"
#include "engine/assets/checkout.h"
#include "engine/core/crypto.h"
#include "engine/storage/files.h"

namespace {

constexpr int kTriesForAFreePort = 20;
constexpr int kDefaultPort = 8470;
/// Long enough for friends who press start together to find each other's room.
constexpr int kDefaultRoomWait = 45;

/// Clients need the same key, so one that is made here is kept where its owner can find it.
std::string FindOrMakeSigningKey(const std::filesystem::path& folder) {
    if (auto key = Backend::FindSigningKey(folder)) return *key;
    const std::string key = Engine::RandomToken();
    Engine::WriteWholeFile(folder / Backend::kSigningKeyFile, key + "\n");
    fmt::print("Made a signing key in {}. Give it to each player as BRAKMOOR_SIGNING_KEY.\n",
               (folder / Backend::kSigningKeyFile).string());
    return key;
}

void ServeUntilStopped(Backend::ServerSettings settings) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    settings.signingKey = FindOrMakeSigningKey(settings.stateFolder);
    if (const char* secret = std::getenv("BRAKMOOR_SIGN_IN_SECRET"); secret && *secret) settings.signInSecret = secret;
    settings.roomTicketKey = Backend::KeptSecret(settings.stateFolder, Backend::kRoomTicketKeyFile);
    const auto witness = std::make_shared<Backend::BattleWitness>();
    settings.witness = witness;
    std::optional<Backend::RoomServer> rooms;
    std::optional<Backend::GameServer> server;
    // Clients look for the rooms at the port number of the server's address, and one that is free for UDP may be taken for TCP.
    for (int triesLeft = settings.port == 0 ? kTriesForAFreePort : 1; !server;) {
        Backend::ServerSettings chosen = settings;
        chosen.port =
            rooms.emplace(settings.listenAddress, settings.port, settings.regions, witness, settings.roomTicketKey).Port();
        try {
            server.emplace(std::move(chosen));
        } catch (const std::runtime_error&) {
            if (--triesLeft == 0) throw;
        }
    }
    fmt::print("Listening on {}\n", server->Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    Backend::ServerSettings settings{.port = kDefaultPort, .stateFolder = Engine::UserDataFolder("brakmoor-server")};
    settings.roomWait = kDefaultRoomWait;
    CLI::App options("Brakmoor's game server and room host, for several players.", "brakmoor-server");
    options.set_version_flag("--version", std::string(Engine::BuildVersion()));
    options.add_option("--listen", settings.listenAddress, "The address to listen on")->type_name("ADDR")->capture_default_str();
    options.add_option("--port", settings.port, "The port, TCP and UDP; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    options.add_option("--data-dir", settings.stateFolder, "Where players and the signing key are kept")->type_name("DIR");
    options.add_option("--room-wait", settings.roomWait, "How long a room waits for players")
        ->type_name("SECONDS")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    options.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("brakmoor-server: {}\n", error.what()); });
    CLI11_PARSE(options, argc, argv);

    ServeUntilStopped(std::move(settings));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brakmoor-server: {}\n", error.what());
    return 1;
}
