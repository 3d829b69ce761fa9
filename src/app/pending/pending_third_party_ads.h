#pragma once

#include "game/contracts/social/i_third_party_ads.h"

namespace Orv {

/// Shows no ad, and lets the game go on at once.
class PendingThirdPartyAds final : public IThirdPartyAds {
public:
    void Show(AdsShowingMode, std::function<void()> closingCallback) override { closingCallback(); }
};

}  // namespace Orv
