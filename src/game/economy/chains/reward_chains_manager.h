#pragma once

#include "game/economy/chains/chain_reward_claim.h"
#include "game/economy/chains/i_reward_chain.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

struct ServerOptions;

class IAdsMorvid;
class IAdvertisingController;
class IDataHandler;
class IGameData;
class ILocalization;
class IProfile;
class IUI;
class JsonPrefs;

/// Reads the daily reward chains from the options and the player's place from the profile, and claims the day's reward for a
/// soldier: at once, as a VIP, or after a video. The server decides the day and what the player is owed.
class RewardChainsManager final : public MonoSenderBase, public IRewardChain {
public:
    /// The only window that may claim.
    static constexpr std::string_view kCalendar = "WndCalendar";
    /// How a claim is made.
    enum Mode { kDirect = 0, kAfterVideo = 1, kAsVip = 2 };

    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    const std::optional<OrderedMap<int, RewardChainsData>>& RewardChainsDataDict() const override {
        return m_rewardChainsDataDict;
    }
    const std::optional<Orv::RewardChainDataForPlayer>& RewardChainDataForPlayer() const override {
        return m_rewardChainDataForPlayer;
    }
    const RewardChainsData::Awards* GetActualDictOfRewardOrNull() const override;
    bool HasRewardChains() const override { return m_hasRewardChains; }
    /// A video for a claim is playing.
    bool AdvertisingStartedSeeing() const { return m_advertisingStartedSeeing; }

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void Subscribe(bool on);
    void OnServerData(const Parameters& parameters);
    void ReadChains(const JsonPrefs& options);
    void Claim(const Parameters& parameters);
    void RequestReward(bool afterVideo);
    /// Today's reward is paid, or a claim for it is on its way: another claim would only be refused.
    bool IsTodayClaimed() const;
    void WatchVideoFirst();
    void OnAnswer(const Parameters& response);
    void OnRewardAnswer(const Parameters& response);

    IGameData* m_gameData = nullptr;
    IProfile* m_profile = nullptr;
    IUI* m_ui = nullptr;
    IAdvertisingController* m_advertisingController = nullptr;
    IAdsMorvid* m_videos = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    ILocalization* m_localization = nullptr;
    bool m_advertisingStartedSeeing = false;
    bool m_isClaiming = false;  ///< From a claim until the server's answer.
    bool m_hasRewardChains = false;
    std::optional<OrderedMap<int, RewardChainsData>> m_rewardChainsDataDict;
    std::optional<Orv::RewardChainDataForPlayer> m_rewardChainDataForPlayer;
    std::string m_vehID;  ///< The soldier of the latest claim.
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
