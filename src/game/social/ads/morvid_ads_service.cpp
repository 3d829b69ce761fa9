/*
 * Passes an interstitial request to the clip provider and its outcome to the current closing
 * callback, or answers false at once without a provider or on an unlisted platform.
 */
#include "game/social/ads/morvid_ads_service.h"

#include "engine/inject/container.h"
#include "game/contracts/social/i_ads_video.h"

namespace Orv {

void MorvidAdsService::Inject(Container& services) {
    ThirdPartyAdsService::Inject(services);
    m_clips = services.TryGet<IAdsMorvid>();
}

void MorvidAdsService::Show() {
    if (!IsSupportedOnCurrentPlatform() || !m_clips) return ClosingCallback()(false);
    m_clips->ShowInterstitial(WhileAlive(*this, [this](bool shown) { ClosingCallback()(shown); }));
}

}  // namespace Orv
