/*
 * Builds the state that the server keeps between requests. Gaps in the settings are filled first,
 * then the database is opened, the generator seeded and the authored content read into memory, and
 * last the tables are created. A failure in any step is thrown out of the constructor, so no
 * half-built World is left to use.
 */
#include "backend/server/world.h"

#include <chrono>
#include <random>

#include "backend/route_table.h"
#include "backend/server/kept_answers.h"
#include "backend/server/machine_guest.h"
#include "backend/server/money_tally.h"
#include "backend/server/player_records.h"
#include "engine/assets/checkout.h"
#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Backend {
namespace {

namespace fs = std::filesystem;

// Device ids and tokens open an account, so only their digests are kept.
constexpr Sql kTables = R"(
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, profile TEXT NOT NULL, ledger TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS devices (
        digest TEXT PRIMARY KEY, player_id INTEGER NOT NULL REFERENCES players, token_digest TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS deeds (
        player_id INTEGER NOT NULL REFERENCES players, deed TEXT NOT NULL, PRIMARY KEY (player_id, deed)) WITHOUT ROWID;
)";

double SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Values that the caller gave are kept. The constructor dereferences the seed and Now() calls the
// clock, so neither may be left unset here.
ServerSettings Completed(ServerSettings settings) {
    if (settings.contentFolder.empty()) settings.contentFolder = CheckoutFolder() / "data/server";
    if (settings.signingKey.empty()) settings.signingKey = RandomToken();
    if (settings.signInSecret.empty()) settings.signInSecret = KeptSecret(settings.stateFolder, kSignInSecretFile);
    if (settings.roomTicketKey.empty()) settings.roomTicketKey = KeptSecret(settings.stateFolder, kRoomTicketKeyFile);
    if (!settings.clock) settings.clock = SystemTime;
    if (!settings.seed) settings.seed = std::random_device()();
    return settings;
}

// Gathers the .json files of the folder and its subfolders into one object, each keyed by its
// relative path without the extension, so options.json is found as "options". A file that cannot
// be read is parsed as empty text, which is not valid JSON.
Json ReadContent(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("The server's data is missing: " + folder.string());
    Json content = Json::Object();
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() != ".json") continue;
        std::string error;
        auto document = Json::Parse(ReadWholeFile(file).value_or(""), &error);
        if (!document) throw std::runtime_error(file.string() + ": " + error);
        content[file.lexically_relative(folder).replace_extension().string()] = std::move(*document);
    }
    return content;
}

/// A battle's clock runs from the opening of its room, so the time spent waiting is added to its duration.
void SetRoomWait(Json& constants, int seconds) {
    // The old timeToCloseRoom is needed here, so it is overwritten only afterwards. With a
    // duration of 200, a closing time of 20 and a wait of 5, the duration becomes 185 and the
    // battle proper keeps its 180.
    constants["battleDuration"] = constants["battleDuration"].AsInt() + seconds - constants["timeToCloseRoom"].AsInt();
    constants["timeToCloseRoom"] = seconds;
}

}  // namespace

// Members are built in the order in which the header declares them, so m_settings must stay
// declared before the database, dice, content and limiter that read it.
World::World(ServerSettings settings)
    : m_settings(Completed(std::move(settings))),
      m_database(m_settings.stateFolder.empty() ? fs::path() : m_settings.stateFolder / kDatabaseFile),
      m_dice(*m_settings.seed),
      m_content(ReadContent(m_settings.contentFolder)),
      m_newPlayers({m_settings.newPlayersPerAddress, m_settings.newPlayersPerAddressAMinute}) {
    // Changes only the content in memory; a wait of 0 or less keeps the authored times.
    if (m_settings.roomWait > 0) SetRoomWait(m_content["options"]["GameData"], m_settings.roomWait);
    // IF NOT EXISTS lets this script run at each start over a database that already holds players.
    m_database.RunScript(kTables);
    CreateKeptAnswerTables(m_database);
    CreatePlayerRecordTables(m_database);
    CreateMachinePlayerTables(m_database, m_settings.isMachinesOwn);
    CreateMoneyTallyTables(m_database);
    CreateAreaTables(m_database);
}

}  // namespace Backend
