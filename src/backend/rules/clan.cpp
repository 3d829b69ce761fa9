/*
 * Loads clans from the database as copies, checks them, and writes them back whole. Clan::Find is
 * the way in that Of, OfCaller and All share, and it deletes a clan whose upkeep lapsed too long
 * ago, so a mere lookup can write. Clan::Store erases the clan's rows and inserts them anew, then
 * rebuilds its summary and scores. Between stores, triggers on `weekly_scores` keep the clan
 * scores current as members' results change.
 */
#include "backend/rules/clan.h"

#include <algorithm>

#include "backend/rules/catalogue.h"
#include "backend/rules/passing_time.h"

namespace Backend {

// `weekly_scores` must exist already, since SQLite can't create a trigger on a missing table. The
// triggers add a new row's whole score but only the difference of an update: a member going from
// 40 to 55 adds 15 to the clan.
void CreateClanTables(Database& database) {
    // Asked before the script runs, because afterwards the table exists in any case.
    const bool isNew = !database.FirstRow("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'clan_summaries'");
    // What the standings show of each clan is kept beside it, and its members' scores summed up by the database as battles
    // settle, so that a clan's place and a league's first places are read without loading any clan. The weeks are those of
    // `weekly_scores`.
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS clans (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE COLLATE NOCASE, state TEXT);
        CREATE TABLE IF NOT EXISTS clan_members (player INTEGER UNIQUE, clan INTEGER, rank INTEGER, fee INTEGER);
        CREATE INDEX IF NOT EXISTS clan_members_by_clan ON clan_members (clan);
        CREATE TABLE IF NOT EXISTS clan_applicants (clan INTEGER, player INTEGER);
        CREATE TABLE IF NOT EXISTS clan_summaries (clan INTEGER PRIMARY KEY, name TEXT NOT NULL, slogan, level INTEGER NOT NULL,
            league INTEGER NOT NULL, members INTEGER NOT NULL, maintenance_ends INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS clan_summaries_by_league ON clan_summaries (league, clan);
        CREATE TABLE IF NOT EXISTS clan_scores (week INTEGER NOT NULL, clan INTEGER NOT NULL, league INTEGER NOT NULL,
            score INTEGER NOT NULL, PRIMARY KEY (week, clan)) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS clan_scores_by_place ON clan_scores (week, league, score DESC, clan);
        CREATE TRIGGER IF NOT EXISTS member_scored AFTER INSERT ON weekly_scores BEGIN
            INSERT INTO clan_scores SELECT NEW.week, m.clan, s.league, NEW.score
                FROM clan_members m JOIN clan_summaries s ON s.clan = m.clan WHERE m.player = NEW.player
                ON CONFLICT (week, clan) DO UPDATE SET score = score + excluded.score;
        END;
        CREATE TRIGGER IF NOT EXISTS member_scored_again AFTER UPDATE OF score ON weekly_scores BEGIN
            INSERT INTO clan_scores SELECT NEW.week, m.clan, s.league, NEW.score - OLD.score
                FROM clan_members m JOIN clan_summaries s ON s.clan = m.clan WHERE m.player = NEW.player
                ON CONFLICT (week, clan) DO UPDATE SET score = score + excluded.score;
        END;
    )");
    // The clans of an older server are summed up once.
    if (!isNew) return;
    // The league follows the same formula as LeagueOf, so the two must change together. This has
    // to come before the scores, which take each clan's league from these summaries.
    database.Run(R"(
        INSERT INTO clan_summaries SELECT id, name, json_extract(state, '$.slogan'), json_extract(state, '$.level'),
            MAX(1, ? + 1 - json_extract(state, '$.level')), (SELECT COUNT(*) FROM clan_members WHERE clan = clans.id),
            COALESCE(json_extract(state, '$.maintenanceEnds'), 0)
        FROM clans WHERE json_extract(state, '$.level') IS NOT NULL)",
                 {kLowestLeague});
    database.Run(R"(
        INSERT INTO clan_scores SELECT w.week, m.clan, s.league, SUM(w.score)
        FROM weekly_scores w JOIN clan_members m ON m.player = w.player JOIN clan_summaries s ON s.clan = m.clan
        GROUP BY w.week, m.clan)");
}

int LeagueOf(const Clan& clan) {
    // With 4 as the lowest league, level 1 is in league 4 and level 4 in league 1; higher levels
    // stay in league 1.
    return std::max(1, kLowestLeague + 1 - clan.state["level"].AsInt());
}

namespace {

// Serves both disbanding and rewriting. The players' own `weekly_scores` stay, which is what lets
// Summarise rebuild the clan's scores.
void Erase(Database& database, int clanId) {
    database.Run("DELETE FROM clans WHERE id = ?", {clanId});
    database.Run("DELETE FROM clan_members WHERE clan = ?", {clanId});
    database.Run("DELETE FROM clan_applicants WHERE clan = ?", {clanId});
    database.Run("DELETE FROM clan_summaries WHERE clan = ?", {clanId});
    database.Run("DELETE FROM clan_scores WHERE clan = ?", {clanId});
}

/// Writes what the standings show of the clan, and sums up its members' scores of the weeks that they show.
void Summarise(Call& call, const Clan& clan) {
    const int league = LeagueOf(clan);
    call.Db().Run("INSERT INTO clan_summaries VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {clan.id, clan.name, clan.state["slogan"].AsString(), clan.state["level"].AsInt64(), league,
                   std::ssize(clan.members), clan.state["maintenanceEnds"].AsInt64()});
    call.Db().Run(R"(
        INSERT INTO clan_scores SELECT w.week, ?1, ?2, SUM(w.score)
        FROM weekly_scores w JOIN clan_members m ON m.player = w.player WHERE m.clan = ?1 AND w.week >= ?3 GROUP BY w.week)",
                  {clan.id, league, WeekNumber(call.Now()) - 1});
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
    // With an interval of 7 days, the clan goes 604,800 seconds after its upkeep ended.
    if (clan.state["maintenanceEnds"].AsInt64() + grace <= call.Now()) {
        Erase(call.Db(), id);
        return std::nullopt;
    }
    // Store inserts members in list order, so sorting by rowid brings back the order of joining.
    for (const SqlRow& member : call.Db().Rows("SELECT player, rank, fee FROM clan_members WHERE clan = ? ORDER BY rowid", {id}))
        clan.members.push_back({IntAt(member, 0), static_cast<ClanRank>(member.Int(1)), IntAt(member, 2)});
    for (const SqlRow& applicant : call.Db().Rows("SELECT player FROM clan_applicants WHERE clan = ? ORDER BY rowid", {id}))
        clan.applicants.push_back(IntAt(applicant, 0));
    return clan;
}

std::optional<Clan> Clan::Of(Call& call, int playerId) {
    const auto row = call.Db().FirstRow("SELECT clan FROM clan_members WHERE player = ?", {playerId});
    return row ? Find(call, IntAt(*row, 0)) : std::nullopt;
}

std::optional<Clan> Clan::Of(Call& call, const Player& player) {
    return Of(call, player.id);
}

Clan Clan::OfCaller(Call& call, ClanRank leastRank) {
    auto clan = Of(call, call.Me());
    Require(clan.has_value(), Error::PlayerNotInClan);
    // Higher ranks have smaller numbers: asking for Officer, 3, admits 1 to 3 and refuses a
    // Soldier, 4.
    Require(clan->RankOf(call.Me().id) <= leastRank, Error::ClanMemberPermissionDenied);
    return std::move(*clan);
}

std::vector<Clan> Clan::All(Call& call) {
    std::vector<Clan> clans;
    for (const SqlRow& row : call.Db().Rows("SELECT id FROM clans ORDER BY id")) {
        // Lapsed clans are disbanded on the way and left out.
        if (auto clan = Find(call, IntAt(row, 0))) clans.push_back(std::move(*clan));
    }
    return clans;
}

void Clan::Store(Call& call) const {
    Database& database = call.Db();
    // Everything is replaced under the same id. A player may have just one row in `clan_members`,
    // so someone changing clans must be stored out of the old one first.
    Erase(database, id);
    if (!members.empty()) {
        database.Run("INSERT INTO clans VALUES (?, ?, ?)", {id, name, state.Dump()});
        for (const int applicant : applicants) database.Run("INSERT INTO clan_applicants VALUES (?, ?)", {id, applicant});
        for (const ClanMember& member : members) {
            database.Run("INSERT INTO clan_members VALUES (?, ?, ?, ?)",
                         {member.id, id, static_cast<int>(member.rank), member.fee});
        }
        // Reaches beyond this clan: whoever has become a member loses his applications to all
        // clans. It must follow the member inserts to catch those just admitted.
        database.Run("DELETE FROM clan_applicants WHERE player IN (SELECT player FROM clan_members)");
        Summarise(call, *this);
    }
    // Outside the branch, so the caller's profile also learns of a clan that has just been
    // dissolved.
    RefreshClanInfo(call);
}

ClanRank Clan::RankOf(int playerId) const {
    const auto member = std::ranges::find(members, playerId, &ClanMember::id);
    // Someone who is not a member gets Stranger, which ranks below Soldier and so fails every rank
    // check in OfCaller.
    return member != members.end() ? member->rank : ClanRank::Stranger;
}

// A `levelsAbove` of 1 reads the next level's row. At the top level there is none, and the request
// is refused as maxed out.
const Json& Clan::Terms(const Call& call, int levelsAbove) const {
    const Json* terms = FindBy(Option(call, "ClanSettings")["places"], "level", state["level"].AsInt() + levelsAbove);
    Require(terms != nullptr, Error::ClanImprovementIsMaxedOut);
    return *terms;
}

Money Clan::UpkeepPrice(const Call& call, bool isPremium) const {
    return Money::From(Terms(call)[isPremium ? "tollVipPrice" : "tollPrice"]);
}

// Receive comes through here with a negative amount: with 10 in the coffers, -50 passes the check
// and leaves 60.
void Clan::Pay(const Money& money, Error otherwise) {
    Json& balance = state["coffers"][money.currency];
    Require(balance.AsInt64() >= money.amount, otherwise);
    balance = balance.AsInt64() - money.amount;
}

}  // namespace Backend
