#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

class BattleWitness;

/// So many in any stretch of so many seconds: all at once, or spread out.
struct Rate {
    int count = 0;
    double seconds = 1;  ///< Of the stretch.
};

/// Everything that a game server is told when it starts.
struct ServerSettings {
    std::string listenAddress = "127.0.0.1";
    /// The built-in server of one machine's game, which only that game can reach: every player that it makes is the
    /// machine's, and the game may find him again after it lost its settings.
    bool isMachinesOwn = false;
    int port = 0;                         ///< 0 takes any free one.
    std::filesystem::path stateFolder;    ///< For the database and the outbox. Empty keeps everything in memory.
    std::filesystem::path contentFolder;  ///< Catalogue, constants and starting profile. Empty means data/server.
    std::string signingKey;               ///< Empty makes a random one.
    /// Under which the platform sign-in's credentials are issued. Empty takes the one kept in the state folder, made once.
    std::string signInSecret;
    /// Under which players' tickets into the rooms of this process are issued; the room host must have the same. Empty
    /// takes the one kept in the state folder, made once.
    std::string roomTicketKey;
    std::vector<std::string> regions = {"local"};  ///< What the room service offers; never empty.
    int roomWait = 0;                              ///< Seconds that a room stays open to joiners; 0 leaves it to the content.
    std::function<double()> clock;                 ///< Unix seconds, read on the server's threads. Empty means the system's.
    std::optional<std::uint64_t> seed;             ///< Of the draws that decide rewards and tasks. None gives a random one.
    /// What the room service of this process sees, against which battles are settled; none where it cannot be seen.
    std::shared_ptr<const BattleWitness> witness;

    /// Players made for devices that the server does not know yet, from one address: a household or a school makes a few,
    /// and not all in one moment.
    Rate newPlayersPerAddress{.count = 30, .seconds = 3600};
    Rate newPlayersPerAddressAMinute{.count = 5, .seconds = 60};
    /// Lines that one player writes to the chat's rooms; a quick talker writes one every few seconds.
    Rate chatLinesPerPlayer{.count = 10, .seconds = 60};
    /// Lines that the players of one address write: a household or a school talks a little more than one player.
    Rate chatLinesPerAddress{.count = 30, .seconds = 60};
    /// Events of battles that one player reports, and their bytes: a battle of five minutes makes about 600 of 100 KB in
    /// all, and one of unbroken fire a few thousand, so this lets a player fight the fiercest battles without a pause.
    Rate battleEventsPerPlayer{.count = 40'000, .seconds = 3600};
    Rate battleEventBytesPerPlayer{.count = 8 << 20, .seconds = 3600};
    /// Bytes of the screenshots kept for one player, and for all of them; the oldest go to make room for a new one.
    std::int64_t screenshotBytesPerPlayer = 16 << 20;
    std::int64_t screenshotBytes = std::int64_t{1} << 30;
};

/// The file in a server's state folder that holds its signing key.
inline constexpr char kSigningKeyFile[] = "signing.key";
/// The one that holds the secret of the platform sign-in's credentials.
inline constexpr char kSignInSecretFile[] = "sign-in.key";
/// The one that holds the key of the tickets into rooms.
inline constexpr char kRoomTicketKeyFile[] = "room-tickets.key";
/// The one that holds its players.
inline constexpr char kDatabaseFile[] = "server.db";

/// The key in the variable BRAKMOOR_SIGNING_KEY, else the one in the folder's key file, else nothing.
std::optional<std::string> FindSigningKey(const std::filesystem::path& folder);
/// The secret kept in `file` of the folder, made there the first time; a new one each time for no folder. Throws
/// `Engine::DatabaseError` when the folder cannot keep it.
std::string KeptSecret(const std::filesystem::path& folder, const char* file);

}  // namespace Backend
