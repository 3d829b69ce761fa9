#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// The providers of rewarded videos that the server options can name.
ENUM(TypeAdsSerevvice, None = 0, AdsMS = 1, MorvidAds = 4);
/// Where in the game a video is asked for.
ENUM(AdsPlacementName, None = 0, Forced = 1, Rewarded1 = 2, Rewarded2 = 3, Rewarded3 = 4);
/// How a video ended, or that it began.
ENUM(AdvertisingSwowStatus, None = 0, ShowStarting = 1, ShowFailed = 2, ShowSkipped = 3, ShowFinised = 4, ShowNotVideoContent = 5,
     SwowOrRequestTimeout = 6);
/// Who asked for a video that is not for an offered reward.
ENUM(AdsRequester, None = 0, ItemTaskController = 1, RewardChainsController = 2);

}  // namespace Orv
