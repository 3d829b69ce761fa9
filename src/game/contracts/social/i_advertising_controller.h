#pragma once

#include "game/contracts/economy/reward_data.h"
#include "game/contracts/social/ads_kinds.h"
#include "game/foundation/bus/sender.h"
#include "game/foundation/json/extract.h"

namespace Orv {

/// The rewarded videos that the server offers after a battle.
struct AdsData {
    explicit AdsData(const Json& offer)
        : rewardsdDataObj(offer["rewardsData"]),
          adsWatches(ExtractOrDefault<int>(offer, "adsWatches")),
          isForceAds(ExtractOrDefault<bool>(offer, "isForceAds")) {
        for (const Json& reward : rewardsdDataObj.Items()) rewardsdData.emplace_back(reward);
    }

    std::vector<RewardData> rewardsdData;  ///< The rewards on offer, in the server's order.
    Json rewardsdDataObj;                  ///< The rewards as they were received.
    int adsWatches;                        ///< Views left.
    bool isForceAds;                       ///< A view must run before the offer is shown.
};

/// Shows rewarded videos, reports their views to the server and asks it for their rewards.
class IAdvertisingController : public virtual ISender, public virtual ISubscriber {
public:
    std::optional<AdsData> advertisingData;  ///< The current offer.

    /// Shows the first provider's video that is ready for the place; tells the subscribers when none is.
    virtual void ShowAdByPlacement(AdsPlacementName placement) = 0;
    /// Asks every provider to load a video for the place.
    virtual void RequestAdsAllByPlacement(AdsPlacementName placement) = 0;
};

}  // namespace Orv
