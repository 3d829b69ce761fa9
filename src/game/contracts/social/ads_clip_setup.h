#pragma once

#include "game/contracts/social/i_ads_video.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What the clip window is set up with: the clip to play; none keeps the one it has.
struct WndAdsClipSetup {
    IAdClip* clip = nullptr;
};

}  // namespace Orv
