#include "backend/rules/clan.h"

#include <algorithm>

#include "backend/rules/catalogue.h"

namespace Backend {

void CreateClanTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS clans (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE COLLATE NOCASE, state TEXT);
        CREATE TABLE IF NOT EXISTS clan_members (player INTEGER UNIQUE, clan INTEGER, rank INTEGER, fee INTEGER);
        CREATE INDEX IF NOT EXISTS clan_members_by_clan ON clan_members (clan);
        CREATE TABLE IF NOT EXISTS clan_applicants (clan INTEGER, player INTEGER);
    )");
}

namespace {

void Erase(Database& database, int clanId) {
    database.Run("DELETE FROM clans WHERE id = ?", {clanId});
    database.Run("DELETE FROM clan_members WHERE clan = ?", {clanId});
    database.Run("DELETE FROM clan_applicants WHERE clan = ?", {clanId});
}

int IntAt(const SqlRow& row, std::size_t column) {
    return static_cast<int>(row.Int(column));
}

}  // namespace

std::optional<Clan> Clan::Find(Call& call, int id) {
    const auto row = call.Db().FirstRow("SELECT name, state FROM clans WHERE id = ?", {id});
    if (!row) return std::nullopt;
    Clan clan{.id = id, .name = row->Text(0), .state = Json::Parse(row->Text(1)).value()};
    const std::int64_t grace = Option(call, "ClanSettings")["disbandClanInterval"].AsInt64() * kSecondsPerDay;
    if (clan.state["maintenanceEnds"].AsInt64() + grace <= call.Now()) {
        Erase(call.Db(), id);
        return std::nullopt;
    }
    for (const SqlRow& member : call.Db().Rows("SELECT player, rank, fee FROM clan_members WHERE clan = ? ORDER BY rowid", {id}))
        clan.members.push_back({IntAt(member, 0), static_cast<ClanRank>(member.Int(1)), IntAt(member, 2)});
    for (const SqlRow& applicant : call.Db().Rows("SELECT player FROM clan_applicants WHERE clan = ? ORDER BY rowid", {id}))
        clan.applicants.push_back(IntAt(applicant, 0));
    return clan;
}

std::optional<Clan> Clan::Of(Call& call, const Player& player) {
    const auto row = call.Db().FirstRow("SELECT clan FROM clan_members WHERE player = ?", {player.id});
    return row ? Find(call, IntAt(*row, 0)) : std::nullopt;
}

Clan Clan::OfCaller(Call& call, ClanRank leastRank) {
    auto clan = Of(call, call.Me());
    Require(clan.has_value(), Error::PlayerNotInClan);
    Require(clan->RankOf(call.Me().id) <= leastRank, Error::ClanMemberPermissionDenied);
    return std::move(*clan);
}

std::vector<Clan> Clan::All(Call& call) {
    std::vector<Clan> clans;
    for (const SqlRow& row : call.Db().Rows("SELECT id FROM clans ORDER BY id")) {
        if (auto clan = Find(call, IntAt(row, 0))) clans.push_back(std::move(*clan));
    }
    return clans;
}

void Clan::Store(Call& call) const {
    Database& database = call.Db();
    Erase(database, id);
    if (!members.empty()) {
        database.Run("INSERT INTO clans VALUES (?, ?, ?)", {id, name, state.Dump()});
        for (const int applicant : applicants) database.Run("INSERT INTO clan_applicants VALUES (?, ?)", {id, applicant});
        for (const ClanMember& member : members) {
            database.Run("INSERT INTO clan_members VALUES (?, ?, ?, ?)",
                         {member.id, id, static_cast<int>(member.rank), member.fee});
        }
        database.Run("DELETE FROM clan_applicants WHERE player IN (SELECT player FROM clan_members)");
    }
    RefreshClanInfo(call);
}

ClanRank Clan::RankOf(int playerId) const {
    const auto member = std::ranges::find(members, playerId, &ClanMember::id);
    return member != members.end() ? member->rank : ClanRank::Stranger;
}

const Json& Clan::Terms(const Call& call, int levelsAbove) const {
    const Json* terms = FindBy(Option(call, "ClanSettings")["places"], "level", state["level"].AsInt() + levelsAbove);
    Require(terms != nullptr, Error::ClanImprovementIsMaxedOut);
    return *terms;
}

Money Clan::UpkeepPrice(const Call& call, bool isPremium) const {
    return Money::From(Terms(call)[isPremium ? "tollVipPrice" : "tollPrice"]);
}

void Clan::Pay(const Money& money, Error otherwise) {
    Json& balance = state["coffers"][money.currency];
    Require(balance.AsInt64() >= money.amount, otherwise);
    balance = balance.AsInt64() - money.amount;
}

}  // namespace Backend
