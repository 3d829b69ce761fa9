#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/contracts/social/i_ads_video.h"
#include "game/social/ads/interstitial_ad_plugin.h"

namespace Orv {

/// Plays the desktop store's side of its video ads on this machine: a requested video loads in a moment, and a shown one
/// plays the game's own clip, which the player may close early. Nothing is fetched from anywhere.
class LocalInterstitialAds final : public Component, public IInterstitialAdPlugin, public IAdClip {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<IInterstitialAd> CreateAd(Callbacks callbacks) override;

    float SecondsLeft() const override { return m_secondsLeft; }
    float ClipSeconds() const override { return m_clipSeconds; }
    void Skip() override;
    bool PlaysInterstitial() const override { return false; }

    /// Without videos, every request stays unanswered.
    void SetHasVideos(bool hasVideos) { m_hasVideos = hasVideos; }
    /// The next request or show calls the error back with this, instead of answering.
    void FailNext(ErrorArgument argument) { m_failure = std::move(argument); }

private:
    class Ad;

    void OnFrame() override;
    void Request(const std::shared_ptr<Ad>& ad, const std::string& adUnitId);
    void Show(const std::shared_ptr<Ad>& ad);
    bool Fail(Ad& ad);
    void End(bool isCompleted);

    float m_loadSeconds = 0.5f;  ///< Game time for a video to load.
    float m_clipSeconds = 6;     ///< Game time.
    bool m_hasVideos = true;
    std::optional<ErrorArgument> m_failure;
    std::vector<std::weak_ptr<Ad>> m_loading;
    std::weak_ptr<Ad> m_showing;  ///< Its owner may let it go while it plays.
    bool m_isPlaying = false;
    float m_secondsLeft = 0;  ///< Seconds of game time left of the playing clip.
};

}  // namespace Orv
