#pragma once

#include "game/contracts/hangar/tournament_award.h"
#include "game/contracts/profile/profile_state.h"

/// Readers of the nested parts of the profile document. Each reports and leaves out what it cannot read.
namespace Orv::ProfileRecords {

std::vector<SocialAction> ReadSocialActivity(const Json& names);
OrderedMap<std::string, TamricOffersStatus> ReadTamricOffers(const Json& offers);
/// World, country and region, in that order.
std::vector<TournamentAward> ReadWeeklyAwards(const Json& awards);
std::vector<std::shared_ptr<PurchasedProduction>> ReadProductions(const Json& entries, std::int64_t nextDayTimestamp);
/// The buffs of the bonuses that are still acting, each once.
std::vector<int> RunningBuffs(const std::vector<std::shared_ptr<PurchasedProduction>>& productions);

}  // namespace Orv::ProfileRecords
