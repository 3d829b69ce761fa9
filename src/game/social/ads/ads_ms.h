#pragma once

#include "game/contracts/social/i_ads_video.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/social/ads/interstitial_ad_plugin.h"

namespace Orv {

class IAdvertisingController;
class IUI;

/// Rewarded videos through the desktop store's plug-in of full-screen ads. The plug-in's callbacks only take note; the
/// outcome reaches the subscribers on the next frame, and a request or a show that the plug-in leaves unanswered for
/// `timerWaiting` seconds ends as `None`.
class AdsMS final : public MonoSenderBase, public IAdsMS {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    bool AdsVideoContentInByPlacementReady(AdsPlacementName placement) override;
    void ShowAdByPlacement(AdsPlacementName placement) override;
    void RequestAdByPlacement(AdsPlacementName placement) override;
    /// `groupId` is the plug-in's ad unit; the test mode means nothing to it.
    void Init(std::string appId, std::string groupId, bool testMode) override;

private:
    void OnFirstFrame() override;
    IInterstitialAd& Ad();
    void OnDestroyed() override;
    void OnFrame() override;

    void OnReady();
    void OnEnded(AdvertisingSwowStatus status);
    void OnError(const IInterstitialAdPlugin::ErrorArgument& argument);
    void RestartTimeout();
    Routine Timeout();
    void Report();

    IUI* m_ui = nullptr;
    IAdvertisingController* m_advertisingController = nullptr;
    IInterstitialAdPlugin* m_plugin = nullptr;
    std::shared_ptr<IInterstitialAd> m_ad;
    std::string m_appId = "brakmoordesk";
    std::string m_adUnitId = "4700000001";
    bool m_flagOnCallback = false;
    AdvertisingSwowStatus m_showResult = AdvertisingSwowStatus::None;
    int m_timerWaiting = 60;  ///< Seconds of game time that a request or a show waits for the plug-in.
    RoutineHandle m_timeout;
};

}  // namespace Orv
