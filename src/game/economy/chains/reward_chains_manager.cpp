/*
 * Keeps the daily chains and the player's place in them up to date from server data, and carries a
 * claim from the press to the server's answer. Messages come in through Reaction: summary data
 * replaces the chains, profile data moves the place, and a claim goes to RequestReward at once or
 * after a video has ended. From the request to its answer, m_isClaiming turns further claims away
 * and the interface is locked. The claim's soldier waits in m_vehID, because a video can lie
 * between the press and the request.
 */
#include "game/economy/chains/reward_chains_manager.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "game/contracts/economy/donation_type.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/server_data_received_message.h"
#include "game/contracts/messages/start_showing_ads_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_ads_video.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

/// The "reward_status" of an answer whose reward was paid back in money, as for a unit that the player has already.
constexpr int kRefunded = 3;

// The bytes are taken as unsigned because std::toupper is undefined for negative values other than
// EOF, which a plain char above 127 can be.
std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Puts one newline for each two-character mark: in "A|>B" the mark is found at 1, replaced, and
// the search goes on from 2, just past the newline.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("|>"); at != std::string::npos; at = text.find("|>", at + 1)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void RewardChainsManager::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_gameData, m_profile, m_ui, m_advertisingController, m_dataHandler, m_localization);
    // The video service may be absent, so m_videos can stay null and is tested before use; the
    // other services are used without a test.
    m_videos = services.TryGet<IAdsMorvid>();
}

// Taking the subscriptions off before putting them on keeps a repeated call from leaving doubles,
// which would handle each message twice.
void RewardChainsManager::OnFirstFrame() {
    Subscribe(false);
    Subscribe(true);
}

void RewardChainsManager::OnDestroyed() {
    Subscribe(false);
}

// One list serves both directions, so what is added on the first frame is what is removed at the
// end. The UI and the data handler are linked both ways, since this class listens to them and also
// sends them its events; the others are just listened to.
void RewardChainsManager::Subscribe(bool on) {
    const auto both = [&](ISender& sender, ISubscriber& subscriber) {
        on ? sender.AddSubscriber(subscriber) : sender.RemoveSubscriber(subscriber);
    };
    both(*m_gameData, *this);
    both(*m_profile, *this);
    both(*m_ui, *this);
    both(*this, *m_ui);
    both(*m_advertisingController, *this);
    if (m_videos) both(*m_videos, *this);
    both(*m_dataHandler, *this);
    both(*this, *m_dataHandler);
}

void RewardChainsManager::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::ServerDataReceived: OnServerData(parameters); break;
    case Message::GetChainReward: Claim(parameters); break;
    // Ends the wait that WatchVideoFirst began; until this message comes, further presses for a
    // video are ignored.
    case Message::AdvertisingShowStat: m_advertisingStartedSeeing = false; break;
    case Message::DataResponse:
        if (DataAddress::FromParameters(parameters).type == DataType::Server) OnAnswer(parameters);
        break;
    default: break;
    }
}

void RewardChainsManager::OnServerData(const Parameters& parameters) {
    // The section's data is a record without an empty state, which a message's field cannot hold: it is found by its type.
    const auto* reader = parameters.Find<JsonPrefs>();
    if (!reader) return;
    const ServerDataType type = Unpack<ServerDataReceivedMessage>(parameters).type;
    if (type == ServerDataType::SummaryData) return ReadChains(*reader);
    if (type != ServerDataType::ProfileData) return;
    // A profile message without this section leaves the known place as it was.
    const Json& place = reader->Value("PlayerDailyChainActions");
    if (!place.IsObject()) return;
    if (!m_rewardChainDataForPlayer) m_rewardChainDataForPlayer.emplace();
    m_rewardChainDataForPlayer->Update(place);
}

// Options that lack the section change nothing, so partial data does not wipe chains that were
// read before.
void RewardChainsManager::ReadChains(const JsonPrefs& options) {
    if (!options.Contains("DailyChainActions")) return;
    const Json& chains = options.Value("DailyChainActions/dailyChainRewards");
    m_hasRewardChains = chains.IsObject() && chains.Size() > 0;
    if (!m_hasRewardChains) return;
    try {
        // The chains are gathered aside and moved into the member at the end, so readers never
        // meet a half-filled dictionary. One entry that is no object throws and drops the whole
        // set, while a chain that Read returns empty is merely left out. The dictionary's key is
        // the chain's own id, not the name it has in the JSON.
        OrderedMap<int, RewardChainsData> dictionary;
        for (const auto& [key, data] : chains.Members()) {
            if (!data.IsObject()) throw std::runtime_error(fmt::format("chain '{}' is no object", key));
            if (auto chain = RewardChainsData::Read(data)) dictionary.Set(chain->id, std::move(*chain));
        }
        m_rewardChainsDataDict = std::move(dictionary);
    } catch (const std::exception& error) {
        Log::Error("There is error while parsing DailyBonusData: {}", error.what());
        m_rewardChainsDataDict.reset();
    }
}

// The pointer leads into m_rewardChainsDataDict, so it must not be kept past the next summary
// data, which replaces that dictionary. Until the player's place is known, chain 0 is looked up.
// The VIP status is asked for on each call, so the awards switch as soon as it changes.
const RewardChainsData::Awards* RewardChainsManager::GetActualDictOfRewardOrNull() const {
    const int chainId = m_rewardChainDataForPlayer ? m_rewardChainDataForPlayer->currentChainId : 0;
    if (!m_rewardChainsDataDict || !m_rewardChainsDataDict->Contains(chainId)) {
        Log::Error("There is no actual dictionary of rewards");
        return nullptr;
    }
    const RewardChainsData& chain = m_rewardChainsDataDict->At(chainId);
    return m_profile->IsVip() ? &chain.vipAwards : &chain.defaultAwards;
}

void RewardChainsManager::Claim(const Parameters& parameters) {
    const ChainRewardClaim claim = Unpack<ChainRewardClaim>(parameters);
    if (claim.window != kCalendar || IsTodayClaimed()) return;
    // Stored before the mode is looked at, because after a video RequestReward has no claim left
    // to read the soldier from.
    m_vehID = claim.vehicleId;
    switch (claim.mode) {
    case kDirect: return RequestReward(false);
    case kAfterVideo: return WatchVideoFirst();
    case kAsVip:
        // A VIP claims directly. For anyone else the press leads to the bank's premium offer and
        // claims nothing, so the reward needs another press afterwards.
        if (m_profile->IsVip()) return RequestReward(false);
        m_ui->Event(Message::DataRequest, Pack(BankPageRequest{.donation = DonationType::Premium, .isOnlyWhenSold = true}));
        return;
    default: return;
    }
}

// Before any profile data has come, a pending claim is the one thing that counts.
bool RewardChainsManager::IsTodayClaimed() const {
    return m_isClaiming || (m_rewardChainDataForPlayer && m_rewardChainDataForPlayer->isCreditedToday);
}

void RewardChainsManager::RequestReward(bool afterVideo) {
    // A video can end after the reward was taken without it.
    if (IsTodayClaimed()) return;
    // Set before the events go out, so that an answer handled within them still clears it last.
    m_isClaiming = true;
    Event(Message::LockUI, {true});
    // The soldier travels as JSON inside a text field: for m_vehID "42" the field "data" holds an
    // object whose tankId is the string "42". The field "isAds" is sent after a video and
    // otherwise left out.
    TextFields fields{{"data", Json::Object({{"tankId", m_vehID}}).Dump()}};
    if (afterVideo) fields.Set("isAds", "true");
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::RewardChainsGetReward, .texts = std::move(fields)}));
}

void RewardChainsManager::WatchVideoFirst() {
    if (m_advertisingStartedSeeing) return;
    // Without video settings from the server the player gets a message and the flag stays down, so
    // a later press can try again.
    if (m_serverOptions->adsVideoSettings.empty()) {
        KelGUI::Event(
            KelEvent::MessageBox,
            PackEvent(MessageBoxMessage{.title = Upper(m_localization->Localize("UI_Task_No_Ads")),
                                        .text = WithLineBreaks(Upper(m_localization->Localize("UI_Task_No_Ads_Try_Later")))}));
        return;
    }
    // Raised before the controller is called, so that an end reported during the call is not
    // overwritten.
    m_advertisingStartedSeeing = true;
    // The list of rewards is empty because the ad itself pays nothing here: the reward comes from
    // the claim sent once the video's end is confirmed. The requester named below is what OnAnswer
    // later recognizes.
    m_advertisingController->advertisingData.emplace(Json::Object({{"isForceAds", true}, {"rewardsData", Json::Array()}}));
    m_advertisingController->Reaction(
        Message::StartShowingAds,
        Pack(StartShowingAdsMessage{.requester = AdsRequester::RewardChainsController, .placement = AdsPlacementName::Forced}));
}

void RewardChainsManager::OnAnswer(const Parameters& response) {
    const DataResponse answered = DataResponse::FromParameters(response);
    // Passed on whether it succeeded or not, since the failed claim must also release the lock.
    if (answered.key == DataKey::RewardChainsGetReward) return OnRewardAnswer(response);
    if (answered.key != DataKey::AdsWatchingEnd || !answered.success) return;
    const JsonPrefs answer = AnswerOf(response);
    // Videos are shown for other requesters too, and their end must not claim a chain reward.
    if (answer.Contains("adsRequester") &&
        answer.ValueInt("adsRequester") == static_cast<int>(AdsRequester::RewardChainsController))
        RequestReward(true);
}

void RewardChainsManager::OnRewardAnswer(const Parameters& response) {
    // A failed claim brings no answer to read: the server link has told the player, and the screen must not stay locked.
    m_isClaiming = false;
    const DataResponse answered = DataResponse::FromParameters(response);
    const bool success = answered.success;
    // Success and the presence of an answer are separate: the body is read whenever there is one.
    const bool hasReader = !answered.answer.IsNull();
    bool refunded = false;
    if (hasReader) {
        const JsonPrefs answer = AnswerOf(response);
        // From here IsTodayClaimed refuses further claims without waiting for new profile data.
        if (answer.Contains("status") && m_rewardChainDataForPlayer)
            m_rewardChainDataForPlayer->isCreditedToday = answer.ValueBool("status");
        // With "reward_status" 3 the refund box is shown, and the flag holds back the usual box
        // below, so the player sees one message and not two.
        refunded = answer.Contains("reward_status") && answer.ValueInt("reward_status") == kRefunded;
        if (refunded)
            Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                              .title = "UI_MB_Reward_Refund_Title",
                                                              .text = "UI_MB_Reward_REWARD_REFUNDED",
                                                              .accept = "UI_Ok"}));
    }
    Event(Message::LockUI, {false});
    if (success && !refunded)
        Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                          .title = "UI_MB_RewardChain_Title",
                                                          .text = "UI_MB_RewardChain_Received",
                                                          .accept = "UI_Ok"}));
    if (hasReader) KelGUI::Event(KelEvent::RewardResponse, KelParams(response.Values()));
}

}  // namespace Orv
