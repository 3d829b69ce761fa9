#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "backend/rules/wallet.h"
#include "backend/server/call.h"

namespace Backend {

/// Leagues are numbered from the best, 1, to this one, where every clan starts.
inline constexpr int kLowestLeague = 4;

/// A member's standing, highest first. The numbers are the client's.
enum class ClanRank { Commander = 1, Deputy = 2, Officer = 3, Soldier = 4, Stranger };

/// One member of a clan.
struct ClanMember {
    int id = 0;
    ClanRank rank = ClanRank::Soldier;
    int fee = 0;  ///< Percent.
};

/// A copy of a stored clan. Changes count once it is stored again.
struct Clan {
    /// A clan whose upkeep has been unpaid for too long is disbanded when it is next looked for.
    static std::optional<Clan> Find(Call& call, int id);
    static std::optional<Clan> Of(Call& call, int playerId);
    static std::optional<Clan> Of(Call& call, const Player& player);
    /// Refuses the request unless the caller is a member of at least that rank.
    static Clan OfCaller(Call& call, ClanRank leastRank = ClanRank::Soldier);
    static std::vector<Clan> All(Call& call);

    /// Deletes a clan that has no members left, and brings the caller's profile up to date.
    void Store(Call& call) const;

    ClanRank RankOf(int playerId) const;
    /// Percent of a battle's profit: what the member offers, and at least the common fee.
    int FeeOf(const ClanMember& member) const { return std::max(member.fee, state["commonFee"].AsInt()); }
    /// Its row of the options' "places".
    const Json& Terms(const Call& call, int levelsAbove = 0) const;
    bool IsFull(const Call& call) const { return std::ssize(members) >= Terms(call)["places"].AsInt(); }
    Money UpkeepPrice(const Call& call, bool isPremium) const;
    /// From the coffers; refuses the request when they are short.
    void Pay(const Money& money, Error otherwise = Error::ClanNotEnoughMoney);
    void Receive(const Money& money) { Pay(money * -1); }

    int id = 0;
    std::string name;
    std::vector<ClanMember> members;  ///< In the order of their joining.
    std::vector<int> applicants;
    /// "slogan", "level", "commonFee", "maintenanceEnds", "maintenancePremium", "enabledBuff", "contributions"; "coffers" by
    /// currency; "buffs" and "consumables" as levels by id.
    Json state;
};

void CreateClanTables(Database& database);

/// A clan starts in the lowest league, and each of its levels takes it one higher.
int LeagueOf(const Clan& clan);

/// The documents that the client reads.
Json DescribeClan(Call& call, const Clan& clan);
Json DescribeMember(Call& call, const ClanMember& member);
Json DescribeTournament(Call& call);
/// The summaries of one league's clans with their places, best first, by the week that ended `weeksAgo` weeks ago.
Json::ItemList LeagueStandings(Call& call, int league, int weeksAgo);

/// Writes the caller's clan into the profile. As a change, the end of a membership is a list of members without the player.
void RefreshClanInfo(Call& call, bool isForWholeProfile = false);

}  // namespace Backend
