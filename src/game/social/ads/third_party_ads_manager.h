#pragma once

#include "game/contracts/social/i_third_party_ads.h"
#include "game/social/ads/third_party_ads_service.h"

namespace Orv {

class ILogger;
class IProfile;
class IRoutineManager;

/// Shows an interstitial at a place of the game's flow and then lets the flow go on: its services are tried in their order
/// until one shows an ad, and the caller's continuation runs once, after the ad or at once when none may or can be shown.
class ThirdPartyAdsManager final : public Component, public IThirdPartyAds {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Show(AdsShowingMode targetPlace, std::function<void()> closingCallback) override;
    void SetupService(const std::string& serviceName, const Json& settingsDict) override;
    bool IsShowing() const override { return m_isShowing; }

    /// The services that accepted initialisation, in their order.
    const std::vector<Handle<ThirdPartyAdsService>>& Services() const { return m_services; }

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void ShowingCallback(bool success);
    void RunClosing();

    std::vector<std::function<void()>> m_closing;  ///< The continuation of the current request, then the manager's own step.
    std::vector<Handle<ThirdPartyAdsService>> m_services;
    std::vector<Handle<ThirdPartyAdsService>> m_showingServices;  ///< Still to try for the current request.
    bool m_isShowing = false;
    bool m_isStarted = false;
    IProfile* m_profile = nullptr;
    IRoutineManager* m_routineManager = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
