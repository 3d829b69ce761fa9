#pragma once

#include "game/social/ads/third_party_ads_service.h"

namespace Orv {

class IAdsMorvid;

/// Interstitials from our own clip provider, on the platforms that it lists.
class MorvidAdsService final : public ThirdPartyAdsService {
public:
    void Inject(Container& services) override;
    void Terminate() override {}
    void Show() override;

private:
    IAdsMorvid* m_clips = nullptr;
};

}  // namespace Orv
