/*
 * Remembers which players were made for the server's own machine, and finds the one of them to
 * play on with. The marks live in machine_players, which must be created before a player is marked
 * or looked for. The search runs as a call through the router, whose answer carries the name and
 * any new device id back.
 */
#include "backend/server/machine_guest.h"

#include <utility>

#include "backend/server/call.h"
#include "backend/server/router.h"
#include "engine/core/crypto.h"

namespace Backend {
namespace {

/// The player made for this machine who saved his profile last; 0 when there is none.
int LastPlayerOfThisMachine(Call& call) {
    int last = 0;
    std::int64_t lastVisit = -1;
    for (const SqlRow& row : call.Db().Rows("SELECT player_id FROM machine_players ORDER BY player_id")) {
        const Player* player = call.FindPlayer(static_cast<int>(row.Int(0)));
        // Rows come by rising id and an equal visit replaces the earlier one: with visits 50, 70
        // and 70 for players 3, 5 and 8, the result is 8.
        if (!player || player->profile["LastVisit"].AsInt64() < lastVisit) continue;
        last = player->id;
        lastVisit = player->profile["LastVisit"].AsInt64();
    }
    return last;
}

}  // namespace

void CreateMachinePlayerTables(Database& database, bool isMachinesOwn) {
    // Asked before the table is created, since afterwards it would always be found.
    const bool isNew = !database.FirstRow("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'machine_players'");
    database.Run("CREATE TABLE IF NOT EXISTS machine_players (player_id INTEGER PRIMARY KEY REFERENCES players)");
    // A folder of the built-in server from before the marks: only its own game ever reached it.
    if (isNew && isMachinesOwn) database.Run("INSERT INTO machine_players SELECT DISTINCT player_id FROM devices");
}

void MarkMachinePlayer(Database& database, int playerId) {
    database.Run("INSERT OR IGNORE INTO machine_players (player_id) VALUES (?)", {playerId});
}

std::optional<MachineSoldier> FindMachineSoldier(Router& router) {
    const Json answer = router.Run("", "", [](Call& call) {
        const int player = LastPlayerOfThisMachine(call);
        // With no name in the answer, the check after the call returns none.
        if (player == 0) return;
        call.answer["nickName"] = std::as_const(call.FindPlayer(player)->profile)["NickName"].AsString("");
        if (call.Db().FirstRow("SELECT 1 FROM accounts WHERE player_id = ?", {player})) return;
        const std::string device = RandomToken();
        // Only the digest is stored, so the id itself can be had from this answer alone.
        call.Db().Run("INSERT INTO devices (digest, player_id) VALUES (?, ?)", {Sha512Hex(device), player});
        call.answer["device"] = device;
    });
    if (!answer["nickName"].IsString()) return std::nullopt;
    return MachineSoldier{.nickName = answer["nickName"].AsString(), .device = answer["device"].AsString("")};
}

}  // namespace Backend
