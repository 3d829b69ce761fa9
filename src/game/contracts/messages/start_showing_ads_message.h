#pragma once

#include "game/contracts/social/ads_kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A request to play an ad at once, as `Message::StartShowingAds` carries it.
struct StartShowingAdsMessage {
    AdsRequester requester = AdsRequester::None;
    AdsPlacementName placement = AdsPlacementName::None;
};

}  // namespace Orv
