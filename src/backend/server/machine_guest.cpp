#include "backend/server/machine_guest.h"

#include "backend/server/call.h"
#include "backend/server/router.h"
#include "engine/core/crypto.h"

namespace Backend {
namespace {

/// The player of a device who saved his profile last; 0 when there is none.
int LastPlayerOfADevice(Call& call) {
    int last = 0;
    std::int64_t lastVisit = -1;
    for (const SqlRow& row : call.Db().Rows("SELECT DISTINCT player_id FROM devices ORDER BY player_id")) {
        const Player* player = call.FindPlayer(static_cast<int>(row.Int(0)));
        if (!player || player->profile["LastVisit"].AsInt64() < lastVisit) continue;
        last = player->id;
        lastVisit = player->profile["LastVisit"].AsInt64();
    }
    return last;
}

}  // namespace

std::optional<std::string> HandBackLastGuest(Router& router) {
    const Json answer = router.Run("", "", [](Call& call) {
        const int player = LastPlayerOfADevice(call);
        if (player == 0 || call.Db().FirstRow("SELECT 1 FROM accounts WHERE player_id = ?", {player})) return;
        const std::string device = RandomToken();
        call.Db().Run("INSERT INTO devices (digest, player_id) VALUES (?, ?)", {Sha512Hex(device), player});
        call.answer["device"] = device;
    });
    if (!answer["device"].IsString()) return std::nullopt;
    return answer["device"].AsString();
}

}  // namespace Backend
