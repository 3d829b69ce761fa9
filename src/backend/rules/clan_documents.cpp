#include <algorithm>
#include <map>

#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/tournament.h"

namespace Backend {
namespace {

Json PriceOf(const Money& money) {
    return Json::Object({{"currency", money.currency}, {"value", money.amount}});
}

/// Unix seconds: a clan whose upkeep ended before then is disbanded when it is next looked for, and stands nowhere meanwhile.
std::int64_t LapsedBefore(const Call& call) {
    return call.Now() - Option(call, "ClanSettings")["disbandClanInterval"].AsInt64() * kSecondsPerDay;
}

constexpr Sql kScoredClans = R"(
    SELECT s.clan, s.name, s.slogan, s.level, s.league, s.members, c.score FROM clan_scores c JOIN clan_summaries s ON s.clan = c.clan
    WHERE c.week = ?1 AND c.league = ?2 AND c.score > 0 AND s.maintenance_ends > ?3 ORDER BY c.score DESC, c.clan LIMIT ?4)";
constexpr Sql kUnscoredClans = R"(
    SELECT s.clan, s.name, s.slogan, s.level, s.league, s.members, 0 FROM clan_summaries s
    WHERE s.league = ?2 AND s.maintenance_ends > ?3
        AND NOT EXISTS (SELECT 1 FROM clan_scores c WHERE c.week = ?1 AND c.clan = s.clan AND c.score > 0)
    ORDER BY s.clan LIMIT ?4)";
/// The clans of the league that stand before clan ?5 with score ?4: higher scores, and of the same score those founded before.
constexpr Sql kClansAhead = R"(
    SELECT (SELECT COUNT(*) FROM clan_scores c JOIN clan_summaries s ON s.clan = c.clan
            WHERE c.week = ?1 AND c.league = ?2 AND s.maintenance_ends > ?3 AND c.score > 0
                AND (c.score > ?4 OR (c.score = ?4 AND c.clan < ?5)))
        + (SELECT COUNT(*) FROM clan_summaries s
           WHERE ?4 = 0 AND s.league = ?2 AND s.clan < ?5 AND s.maintenance_ends > ?3
               AND NOT EXISTS (SELECT 1 FROM clan_scores c WHERE c.week = ?1 AND c.clan = s.clan AND c.score > 0)))";

/// A clan's row of its league's table, from the columns of `kScoredClans`.
Json Summary(const Call& call, const SqlRow& row) {
    const Json* terms = FindBy(Option(call, "ClanSettings")["places"], "level", row.Int(3));
    return Json::Object({{"id", row.Int(0)},
                         {"name", row.Text(1)},
                         {"slogan", row.Text(2)},
                         {"level", row.Int(3)},
                         {"league", row.Int(4)},
                         {"score", row.Int(6)},
                         {"membersCount", row.Int(5)},
                         {"maxMembersCount", terms ? (*terms)["places"] : Json()}});
}

/// The summaries of a league's clans with their places, best first: those that scored, then the others as they were
/// founded. At most `most` of them, or all for -1.
Json::ItemList Standings(Call& call, int league, int weeksAgo, std::int64_t most) {
    const std::int64_t week = WeekNumber(call.Now()) - weeksAgo;
    const std::int64_t lapsedBefore = LapsedBefore(call);
    Json::ItemList table;
    for (const SqlRow& row : call.Db().Rows(kScoredClans, {week, league, lapsedBefore, most}))
        table.push_back(Summary(call, row));
    if (most < 0 || std::ssize(table) < most) {
        const std::int64_t rest = most < 0 ? -1 : most - std::ssize(table);
        for (const SqlRow& row : call.Db().Rows(kUnscoredClans, {week, league, lapsedBefore, rest}))
            table.push_back(Summary(call, row));
    }
    for (int place = 1; Json & row : table) row["place"] = place++;
    return table;
}

/// The clan's row of its league's table this week.
Json StandingOf(Call& call, const Clan& clan) {
    const std::int64_t week = WeekNumber(call.Now());
    const auto scored = call.Db().FirstRow("SELECT score FROM clan_scores WHERE week = ? AND clan = ?", {week, clan.id});
    const std::int64_t score = scored ? std::max<std::int64_t>(scored->Int(0), 0) : 0;
    const std::int64_t ahead =
        call.Db().FirstRow(kClansAhead, {week, LeagueOf(clan), LapsedBefore(call), score, clan.id})->Int(0);
    return Json::Object({{"id", clan.id},
                         {"name", clan.name},
                         {"slogan", clan.state["slogan"]},
                         {"level", clan.state["level"]},
                         {"league", LeagueOf(clan)},
                         {"score", score},
                         {"membersCount", clan.members.size()},
                         {"maxMembersCount", clan.Terms(call)["places"]},
                         {"place", ahead + 1}});
}

void AddUpkeep(Call& call, const Clan& clan, bool isPremium, Json& document) {
    const std::string suffix = isPremium ? "Premium" : "";
    const Money total = clan.UpkeepPrice(call, isPremium);
    document["maintenancePriceTotal" + suffix] = PriceOf(total);
    document["maintenancePricePerSlot" + suffix] = PriceOf({total.currency, total.amount / clan.Terms(call)["places"].AsInt()});
    document["maintenancePriceTotal" + suffix + "ButtonEnable"] = clan.state["coffers"][total.currency].AsInt64() >= total.amount;
}

/// The entries of a catalogue table that have levels, each with the one that the clan has reached. Every clan has each
/// bonus from its first level, while a consumable is listed only once it has been researched.
Json Improvements(const Call& call, const Clan& clan, const std::string& table, const char* idKey) {
    const bool isResearched = table == "consumables";
    Json list = Json::Array();
    for (const Json& entry : call.Content("catalogue/" + table).Items()) {
        if (entry["levels"].Size() == 0) continue;
        const Json* level = clan.state[table].Find(entry["id"].Dump());
        if (isResearched && !level) continue;
        list.Push(Json::Object({{idKey, entry["id"]}, {"level", level ? level->AsInt() : 0}}));
    }
    return list;
}

}  // namespace

namespace {

/// A member's record, of his summary and his scores of this week and the one before.
Json MemberRecord(const PlayerSummary& player, const ClanMember& member, std::int64_t score, std::int64_t lastScore) {
    Json record = PublicRecord(player);
    record["level"] = LevelAt(player.experience.AsDouble());
    record["rank"] = static_cast<int>(member.rank);
    record["fee"] = member.fee;
    record["battleRating"] = score;
    record["battleRatingPrev"] = lastScore;
    return record;
}

/// The stored members' summaries and scores in one lookup, by id, in the columns of `kClanMembers`.
std::map<int, SqlRow> StoredMembers(Call& call, int clanId) {
    constexpr Sql kClanMembers = R"(
        SELECT m.player, COALESCE(w.score, 0), COALESCE(l.score, 0), s.player_id IS NOT NULL, s.nick_name, s.experience,
            s.last_active, s.moderator
        FROM clan_members m LEFT JOIN player_summaries s ON s.player_id = m.player
            LEFT JOIN weekly_scores w ON w.week = ?2 AND w.player = m.player
            LEFT JOIN weekly_scores l ON l.week = ?2 - 1 AND l.player = m.player
        WHERE m.clan = ?1)";
    std::map<int, SqlRow> rows;
    for (SqlRow& row : call.Db().Rows(kClanMembers, {clanId, WeekNumber(call.Now())}))
        rows.emplace(static_cast<int>(row.Int(0)), std::move(row));
    return rows;
}

}  // namespace

Json DescribeMember(Call& call, const ClanMember& member) {
    const PlayerSummary player = call.Summary(member.id).value_or(PlayerSummary{.id = member.id});
    return MemberRecord(player, member, WeeklyScore(call, member.id), WeeklyScore(call, member.id, 1));
}

Json DescribeClan(Call& call, const Clan& clan) {
    Json document = StandingOf(call, clan);
    for (const char* key : {"commonFee", "maintenanceEnds", "maintenancePremium", "enabledBuff"}) document[key] = clan.state[key];
    // The transfers of this week, and those of the week before.
    const std::int64_t weekStart = EndOfWeek(call.Now()) - kSecondsPerWeek;
    document["contributions"] = Json::Array();
    document["contributionsLast"] = Json::Array();
    for (const Json& transfer : clan.state["contributions"].Items()) {
        const std::int64_t time = transfer["time"].AsInt64();
        if (time >= weekStart)
            document["contributions"].Push(transfer);
        else if (time >= weekStart - kSecondsPerWeek)
            document["contributionsLast"].Push(transfer);
    }
    for (const auto& [currency, amount] : clan.state["coffers"].Members())
        document["coffersAccount"].Push(PriceOf({currency, amount.AsInt64()}));
    // A member whose record this request has read, who may have changed, or who has no summary yet, is looked up alone.
    const std::map<int, SqlRow> stored = StoredMembers(call, clan.id);
    for (const ClanMember& member : clan.members) {
        const ClanMember shown{member.id, member.rank, clan.FeeOf(member)};
        const auto row = stored.find(member.id);
        if (row == stored.end() || row->second.Int(3) == 0 || call.HasRead(member.id)) {
            document["members"].Push(DescribeMember(call, shown));
        } else {
            const SqlRow& cells = row->second;
            document["members"].Push(MemberRecord(SummaryOfRow(member.id, cells, 4), shown, cells.Int(1), cells.Int(2)));
        }
    }
    AddUpkeep(call, clan, false, document);
    AddUpkeep(call, clan, true, document);
    document["buffs"] = Improvements(call, clan, "buffs", "buffId");
    document["consumables"] = Improvements(call, clan, "consumables", "consumableId");
    document["isBuffSwitchAllowed"] = true;
    return document;
}

Json::ItemList LeagueStandings(Call& call, int league, int weeksAgo) {
    return Standings(call, league, weeksAgo, -1);
}

Json DescribeTournament(Call& call) {
    Json tournament;
    for (const auto& [key, weeksAgo] : {std::pair{"current", 0}, std::pair{"previous", 1}}) {
        // A closed week shows the standings with which it was closed.
        const Json settled = SettledFirstPlaces(call, EndOfWeek(call.Now()) - weeksAgo * kSecondsPerWeek);
        for (int league = 1; league <= kLowestLeague; ++league) {
            if (const Json* frozen = weeksAgo > 0 ? FindBy(settled, "leagueId", league) : nullptr) {
                tournament[key].Push(*frozen);
                continue;
            }
            Json::ItemList table = Standings(call, league, weeksAgo, static_cast<std::int64_t>(kClanPlacesShown));
            tournament[key].Push(Json::Object({{"leagueId", league}, {"result", std::move(table)}}));
        }
    }
    return tournament;
}

void RefreshClanInfo(Call& call, bool isForWholeProfile) {
    // The description kept in the profile is compared alone and as written, so that a poll which finds it as it was reads
    // no more of the caller's record. One written otherwise is set again, which changes nothing.
    if (const auto clan = Clan::Of(call, call.MyId())) {
        Json info = DescribeClan(call, *clan);
        if (call.MyProfileMemberText("ClanInfo") != info.Dump()) call.Me().profile["ClanInfo"] = std::move(info);
    } else if (isForWholeProfile) {
        call.Me().profile["ClanInfo"] = Json::Object();
    } else if (const auto kept = call.MyProfileMemberText("ClanInfo");
               kept && Json::Parse(*kept).value_or(Json()).Contains("id")) {
        call.Me().profile["ClanInfo"] = Json::Object({{"members", Json::Array()}});
    }
}

}  // namespace Backend
