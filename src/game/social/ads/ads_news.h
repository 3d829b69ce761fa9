#pragma once

#include "game/contracts/social/ads_kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The offer of ads opening, as `Message::AdvertisingStart` carries it.
struct AdvertisingStartMessage {
    bool isStarted = false;
};

/// A provider that has an ad ready to play, as `Message::AdsVideoContentReady` carries it.
struct AdsVideoContentReadyMessage {
    TypeAdsSerevvice service = TypeAdsSerevvice::None;
};

/// How the playing of an ad went, as `Message::AdvertisingShowStat` carries it.
struct AdvertisingShowStatMessage {
    AdvertisingSwowStatus status = AdvertisingSwowStatus::None;
};

}  // namespace Orv
