#pragma once

#include "game/contracts/social/i_ads_video.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/data_exchange.h"

namespace Orv {

struct ServerOptions;

class IDataHandler;
class IProfile;
class IUI;

/// Lets the player watch videos for the rewards that the server offers after a battle: opens the ads window, shows the first
/// provider's video that is ready, tells the server when a view starts and ends, and asks it for the reward that the player
/// picks. The server counts the views and grants the rewards.
class AdvertisingController final : public MonoSenderBase, public IAdvertisingController {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void ShowAdByPlacement(AdsPlacementName placement) override;
    void RequestAdsAllByPlacement(AdsPlacementName placement) override;

    /// The place of a video for the reward in that row of the offer.
    static AdsPlacementName PlacementOfRow(int row);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void SetUpProviders();
    void StartOffer();
    void StartView(AdsPlacementName placement, int rewardId);
    Routine WaitForVideo(AdsPlacementName placement);
    void EndView(AdvertisingSwowStatus status);
    void SendEnd();
    void OnStartAnswer(bool accepted);
    void Claim(const Parameters& parameters);
    void OnAnswer(DataKey key, const Parameters& response);
    void ShowBox(const std::string& text);
    void Request(DataKey key, IntFields fields);

    IUI* m_ui = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    IProfile* m_profile = nullptr;
    IAdsMS* m_adsMS = nullptr;
    IAdsMorvid* m_morvidAds = nullptr;
    bool m_isInited = false;
    int m_rewardId = -1;  ///< Of the latest view; -1 for a forced one.

    /// How far the server has followed the view that is playing.
    enum class ViewState { None, Starting, Started, Ending };
    /// The view that the server was told of, until its end has been sent.
    struct ShownView {
        int rewardId = -1;
        ViewState state = ViewState::None;
    };
    ShownView m_view;
    std::vector<IAdsVideo*> m_adsProviderModule;
    int m_timerWaitingVideoContent = 10;  ///< The one-second waits for a ready video, at most.
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
