#include "backend/server/money_tally.h"

namespace Backend {
namespace {

/// The balances of the profile that a clan's coffers take.
constexpr const char* kGiftedCurrencies[] = {"Silver", "Gold"};

/// What of `currency` the player holds, and so what an account that has not been counted yet is taken to have been given.
std::int64_t Held(const Player& player, const std::string& currency) {
    return player.profile[currency].AsInt64();
}

}  // namespace

void CreateMoneyTallyTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS money_tally (player INTEGER NOT NULL, currency TEXT NOT NULL, received INTEGER NOT NULL,
            given INTEGER NOT NULL, PRIMARY KEY (player, currency)) WITHOUT ROWID;
    )");
}

void TallyReceived(Database& database, const Player& before, const Player& now) {
    for (const std::string currency : kGiftedCurrencies) {
        const std::int64_t rise = Held(now, currency) - Held(before, currency);
        if (rise <= 0) continue;
        database.Run("INSERT INTO money_tally VALUES (?1, ?2, ?3, 0) ON CONFLICT DO UPDATE SET received = received + ?4",
                     {now.id, currency, Held(now, currency), rise});
    }
}

std::int64_t Giveable(Database& database, const Player& player, const std::string& currency) {
    const auto row =
        database.FirstRow("SELECT received - given FROM money_tally WHERE player = ? AND currency = ?", {player.id, currency});
    return row ? row->Int(0) : Held(player, currency);
}

void TallyGiven(Database& database, const Player& player, const std::string& currency, std::int64_t amount) {
    database.Run("INSERT INTO money_tally VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET given = given + ?4",
                 {player.id, currency, Held(player, currency), amount});
}

}  // namespace Backend
