#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace Orv {

/// The places at which an interstitial ad may be shown, as flags.
ENUM(AdsShowingMode, Nowhere = 0, BeforeBattle = 1, AfterBattle = 2, OnQuit = 4, Everywhere = 7);

/// Shows interstitial ads.
class IThirdPartyAds : public virtual Object {
public:
    /// Calls back exactly once: when the ad is over, or at once when none is shown.
    virtual void Show(AdsShowingMode targetPlace, std::function<void()> closingCallback) = 0;
};

}  // namespace Orv
