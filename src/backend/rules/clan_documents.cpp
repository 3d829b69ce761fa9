#include <algorithm>

#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/tournament.h"

namespace Backend {
namespace {

constexpr std::size_t kClanPlacesShown = 20;

Json PriceOf(const Money& money) {
    return Json::Object({{"currency", money.currency}, {"value", money.amount}});
}

/// A clan starts in the lowest league, and each of its levels takes it one higher.
int LeagueOf(const Clan& clan) {
    return std::max(1, kLowestLeague + 1 - clan.state["level"].AsInt());
}

Json Summary(Call& call, const Clan& clan, int weeksAgo) {
    std::int64_t score = 0;
    for (const ClanMember& member : clan.members) score += WeeklyScore(call, member.id, weeksAgo);
    return Json::Object({{"id", clan.id},
                         {"name", clan.name},
                         {"slogan", clan.state["slogan"]},
                         {"level", clan.state["level"]},
                         {"league", LeagueOf(clan)},
                         {"score", score},
                         {"membersCount", clan.members.size()},
                         {"maxMembersCount", clan.Terms(call)["places"]}});
}

/// The summaries of a league's clans with their places, best first.
Json::ItemList Standings(Call& call, const std::vector<Clan>& clans, int league, int weeksAgo) {
    Json::ItemList table;
    for (const Clan& clan : clans) {
        if (LeagueOf(clan) == league) table.push_back(Summary(call, clan, weeksAgo));
    }
    std::ranges::stable_sort(table, std::greater(), [](const Json& row) { return row["score"].AsInt64(); });
    for (int place = 1; Json & row : table) row["place"] = place++;
    return table;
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

Json DescribeMember(Call& call, const ClanMember& member) {
    const Player& player = *call.FindPlayer(member.id);
    Json record = PublicRecord(player);
    record["level"] = LevelOf(player);
    record["rank"] = static_cast<int>(member.rank);
    record["fee"] = member.fee;
    record["battleRating"] = WeeklyScore(call, member.id);
    record["battleRatingPrev"] = WeeklyScore(call, member.id, 1);
    return record;
}

Json DescribeClan(Call& call, const Clan& clan) {
    const auto league = Standings(call, Clan::All(call), LeagueOf(clan), 0);
    Json document = *std::ranges::find(league, clan.id, [](const Json& row) { return row["id"].AsInt(); });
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
    for (const ClanMember& member : clan.members)
        document["members"].Push(DescribeMember(call, {member.id, member.rank, clan.FeeOf(member)}));
    AddUpkeep(call, clan, false, document);
    AddUpkeep(call, clan, true, document);
    document["buffs"] = Improvements(call, clan, "buffs", "buffId");
    document["consumables"] = Improvements(call, clan, "consumables", "consumableId");
    document["isBuffSwitchAllowed"] = true;
    return document;
}

Json::ItemList LeagueStandings(Call& call, int league, int weeksAgo) {
    return Standings(call, Clan::All(call), league, weeksAgo);
}

Json DescribeTournament(Call& call) {
    const std::vector<Clan> clans = Clan::All(call);
    Json tournament;
    for (const auto& [key, weeksAgo] : {std::pair{"current", 0}, std::pair{"previous", 1}}) {
        // A closed week shows the standings with which it was closed.
        const Json settled = SettledStandings(call, EndOfWeek(call.Now()) - weeksAgo * kSecondsPerWeek)["leagues"];
        for (int league = 1; league <= kLowestLeague; ++league) {
            if (const Json* frozen = weeksAgo > 0 ? FindBy(settled, "leagueId", league) : nullptr) {
                Json::ItemList table = (*frozen)["result"].Items();
                table.resize(std::min(table.size(), kClanPlacesShown));
                tournament[key].Push(Json::Object({{"leagueId", league}, {"result", std::move(table)}}));
                continue;
            }
            Json::ItemList table = Standings(call, clans, league, weeksAgo);
            table.resize(std::min(table.size(), kClanPlacesShown));
            tournament[key].Push(Json::Object({{"leagueId", league}, {"result", std::move(table)}}));
        }
    }
    return tournament;
}

void RefreshClanInfo(Call& call, bool isForWholeProfile) {
    Json& profile = call.Me().profile;
    if (const auto clan = Clan::Of(call, call.Me())) {
        profile["ClanInfo"] = DescribeClan(call, *clan);
    } else if (isForWholeProfile) {
        profile["ClanInfo"] = Json::Object();
    } else if (std::as_const(profile)["ClanInfo"].Contains("id")) {
        profile["ClanInfo"] = Json::Object({{"members", Json::Array()}});
    }
}

}  // namespace Backend
