#pragma once

#include "game/contracts/social/i_ads_video.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IAdvertisingController;
class IConsole;
class IUI;

/// Our own rewarded videos: a full-screen clip of a few seconds of game time that the player may skip. Its outcome reaches the
/// subscribers one frame after it is known. The developer console can force an outcome, or leave the provider without videos.
class MorvidAds final : public MonoSenderBase, public IAdsMorvid, public virtual ISubscriber {
public:
    /// How a show ended, as the provider learns it.
    enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool AdsVideoContentInByPlacementReady(AdsPlacementName placement) override;
    void ShowAdByPlacement(AdsPlacementName placement) override;
    void RequestAdByPlacement(AdsPlacementName placement) override;
    void Init(std::string appId, std::string groupId, bool testMode) override;

    float SecondsLeft() const override { return m_secondsLeft; }
    float ClipSeconds() const override { return m_playingSeconds; }
    void Skip() override { Finish(ShowResult::Skipped); }
    void ShowInterstitial(std::function<void(bool shown)> closed) override;
    bool PlaysInterstitial() const override { return m_isPlaying && m_interstitialClosed != nullptr; }

    /// What the next outcome will be, whatever the player does; none lets the clip run.
    void Force(std::optional<ShowResult> result);
    /// Without videos, every request stays unanswered.
    void SetHasVideos(bool hasVideos) { m_hasVideos = hasVideos; }

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnFrame() override;
    Routine Load();
    void Play(float seconds);
    void Finish(ShowResult result);
    void Report();

    IUI* m_ui = nullptr;
    IAdvertisingController* m_advertisingController = nullptr;
    IConsole* m_console = nullptr;
    bool m_isInitialised = false;
    bool m_hasVideos = true;
    bool m_isReady = false;  ///< A clip is loaded.
    bool m_isPlaying = false;
    bool m_flagOnCallback = false;
    ShowResult m_showResult = ShowResult::Failed;
    std::optional<ShowResult> m_forced;
    float m_clipSeconds = 6;                 ///< Game time.
    float m_interstitialSeconds = 4;         ///< Game time.
    float m_playingSeconds = m_clipSeconds;  ///< Of the clip that plays, or played last.
    std::function<void(bool shown)> m_interstitialClosed;
    float m_loadSeconds = 0.5f;  ///< Game time for a clip to load.
    float m_secondsLeft = 0;     ///< Seconds of game time left of the clip.
};

}  // namespace Orv
