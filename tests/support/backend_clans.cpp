/*
 * Makes a new player for each score directly in the database, then founds his clan through the
 * route's own handler. The first request must come before the second, which hands over the token
 * whose hash the first one stored.
 */
#include "support/backend_clans.h"

#include <fmt/format.h>

#include "backend/routes/clan_membership.h"
#include "backend/server/call.h"
#include "backend/server/router.h"
#include "engine/core/crypto.h"
#include "engine/http/url.h"

namespace Backend {

void FoundClans(GameServer& server, const std::vector<int>& scores) {
    for (const int score : scores) {
        std::string token;
        int founder = 0;
        server.Requests().Run("/test/founder", "", [&](Call& call) {
            call.Db().Run("INSERT INTO players (profile, ledger) VALUES ('{}', '{}')");
            founder = static_cast<int>(call.Db().LastInsertedId());
            Player& player = *call.FindPlayer(founder);
            player.profile["Experience"] = 20'000;
            player.profile["Silver"] = 30'000;
            token = fmt::format("founder {}", founder);
            call.Db().Run("INSERT INTO devices VALUES (?, ?, ?)", {Sha512Hex("device of " + token), founder, Sha512Hex(token)});
            // A score of zero or less records no battle, so that founder has none on his record.
            if (score > 0)
                call.Db().Run("INSERT INTO battles (player, result, ended_at, rating) VALUES (?, '{}', ?, ?)",
                              {founder, call.Now(), std::int64_t{score}});
        });
        // The founder's id keeps the names distinct: founder 7 founds Clan7.
        server.Requests().Run("/public/clan/found", EncodeForm({{"token", token}, {"name", fmt::format("Clan{}", founder)}}),
                              FoundClan);
    }
}

}  // namespace Backend
