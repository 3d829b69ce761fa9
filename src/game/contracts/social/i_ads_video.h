#pragma once

#include <functional>
#include <string>

#include "game/contracts/social/ads_kinds.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// One provider of rewarded videos. It reports the outcome of a show to its subscribers as one `AdvertisingShowStat`.
class IAdsVideo : public virtual ISender {
public:
    virtual bool AdsVideoContentInByPlacementReady(AdsPlacementName placement) = 0;
    virtual void ShowAdByPlacement(AdsPlacementName placement) = 0;
    /// A provider that gets a video sends `AdsVideoContentReady`.
    virtual void RequestAdByPlacement(AdsPlacementName placement) = 0;
    /// Also subscribes the UI root and the ads service to the provider.
    virtual void Init(std::string appId, std::string groupId, bool testMode) = 0;
};

/// A video that plays in the game's clip window, which counts it down and lets the player skip it.
class IAdClip : public virtual Object {
public:
    /// Of game time, while a clip plays; 0 otherwise.
    virtual float SecondsLeft() const = 0;
    virtual float ClipSeconds() const = 0;
    /// Ends the playing clip as skipped.
    virtual void Skip() = 0;
    /// The playing clip is shown between two parts of the game, for no reward.
    virtual bool PlaysInterstitial() const = 0;
};

/// The provider of our own clips, which every platform has.
class IAdsMorvid : public virtual IAdsVideo, public virtual IAdClip {
public:
    /// Plays a clip between two parts of the game, which tells no one but `closed` whether it was shown. A provider that
    /// cannot play one now calls back at once with false.
    virtual void ShowInterstitial(std::function<void(bool shown)> closed) = 0;
};

/// The provider of a desktop store, which only some platforms bind.
class IAdsMS : public virtual IAdsVideo {};

}  // namespace Orv
