#pragma once

#include "game/foundation/bus/sender.h"
#include "game/foundation/json/extract.h"

namespace Orv {

/// The rewarded videos that the server offers after a battle.
struct AdsData {
    explicit AdsData(const Json& offer)
        : rewardsdDataObj(offer["rewardsData"]),
          adsWatches(ExtractOrDefault<int>(offer, "adsWatches")),
          isForceAds(ExtractOrDefault<bool>(offer, "isForceAds")) {}

    Json rewardsdDataObj;  ///< The rewards as they were received.
    int adsWatches;        ///< Views left.
    bool isForceAds;       ///< A view must run before the offer is shown.
};

/// Shows rewarded videos.
class IAdvertisingController : public virtual ISender, public virtual ISubscriber {
public:
    std::optional<AdsData> advertisingData;  ///< The current offer.
};

}  // namespace Orv
