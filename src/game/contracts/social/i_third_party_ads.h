#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace Orv {

/// The places at which an interstitial ad may be shown, as flags.
ENUM(AdsShowingMode, Nowhere = 0, BeforeBattle = 1, AfterBattle = 2, OnQuit = 4, Everywhere = 7);

/// Shows interstitial ads at places of the game's flow.
class IThirdPartyAds : public virtual Object {
public:
    /// Calls back exactly once: when the ad is over, or at once when none is shown.
    virtual void Show(AdsShowingMode targetPlace, std::function<void()> closingCallback) = 0;
    /// Gives the service of that options key the places at which it may show, from {"beforeBattle": true, ...}.
    virtual void SetupService(const std::string& serviceName, const Json& settingsDict) = 0;
    /// A request is open: from `Show` until its callback has run.
    virtual bool IsShowing() const = 0;
};

}  // namespace Orv
