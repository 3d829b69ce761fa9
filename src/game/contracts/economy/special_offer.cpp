/*
 * Reads an offer from its JSON record, keeps both products as raw JSON and builds one `RewardData`
 * for each listed reward.
 */
#include "game/contracts/economy/special_offer.h"

#include "game/foundation/json/extract.h"

namespace Orv {

// A record without "show" gives false, unlike a default-constructed offer, which has true.
SpecialOffer::SpecialOffer(const Json& record)
    : innap(record["innap"]), fakeInnap(record["fakeInnap"]), show(ExtractOrDefault(record, "show", false)) {
    Extract(record, "endTime", endTime);
    Extract(record, "unitId", unitId);
    Extract(record, "camouflageId", camouflageId);
    Extract(record, "decalId", decalId);
    Extract(record, "alreadyBuyOfTimes", alreadyBuyOfTimes);
    Extract(record, "buyOfTimes", buyOfTimes);
    Extract(record, "timeToReset", timeToReset);
    Extract(record, "spriteThumb", miniIcon);
    for (const Json& reward : record["rewardData"].Items()) rewards.emplace_back(reward);
}

}  // namespace Orv
