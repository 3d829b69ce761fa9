/*
 * Runs the viewing of ads from the offer to the reward. Messages from the UI, the data handler,
 * the profile and the providers enter through `Reaction`; a view locks the interface, asks the
 * providers for a video, waits, and shows the first one that is ready. The server hears of a
 * view's start and end in separate requests, and `m_view` keeps these in order. Claims for rewards
 * use the same request path, and `OnAnswer` turns the replies into a new watch count or a message
 * box. The provider list stays empty until the first `ServerDataReceived`.
 */
#include "game/social/ads/advertising_controller.h"

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/advertising_send_data_message.h"
#include "game/contracts/messages/advertising_show_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/start_showing_ads_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/refusals.h"
#include "game/social/ads/ads_news.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

/// The provider's test mode that the rewarded videos start in.
constexpr bool kVideoTestMode = true;
constexpr int kGranted = 1;

// Refusals with a text of their own; an error that is not listed here shows no box.
constexpr std::pair<Http::Error, const char*> kRefusals[] = {
    {Http::Error::ADVERTISIGN_AWARD_RECEIVED_OR_INTERNET, "UI_MB_Advertising_AWARD_RECEIVED"},
    {Http::Error::ADVERTISIGN_NEED_TANK, "UI_MB_Advertising_NEED_TANK"},
    {Http::Error::ADVERTISIGN_DATA_DONT_ACCESS, "UI_MB_Advertising_DATA_DONT_ACCESS"},
    {Http::Error::ADVERTISIGN_MIN_TIME_SCAN, "UI_MB_Advertising_MIN_TIME_SCAN"},
};

bool IsAdsKey(DataKey key) {
    return key == DataKey::AdsGetReward || key == DataKey::AdsWatchingStart || key == DataKey::AdsWatchingEnd;
}

}  // namespace

void AdvertisingController::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_ui, m_dataHandler, m_profile);
    // Either provider may be absent; `SetUpProviders` skips a null one.
    m_adsMS = services.TryGet<IAdsMS>();
    m_morvidAds = services.TryGet<IAdsMorvid>();
}

void AdvertisingController::OnFirstFrame() {
    AddSubscriber(*m_ui);
    AddSubscriber(*m_dataHandler);
    m_ui->AddSubscriber(*this);
    m_dataHandler->AddSubscriber(*this);
    m_profile->AddSubscriber(*this);
}

void AdvertisingController::OnDestroyed() {
    RemoveSubscriber(*m_ui);
    RemoveSubscriber(*m_dataHandler);
    m_ui->RemoveSubscriber(*this);
    m_dataHandler->RemoveSubscriber(*this);
    m_profile->RemoveSubscriber(*this);
    for (IAdsVideo* provider : m_adsProviderModule) provider->RemoveSubscriber(*this);
}

void AdvertisingController::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::ServerDataReceived:
        // Done once only; later server data leaves the providers as they are.
        if (!m_isInited) SetUpProviders();
        break;
    case Message::AdvertisingStart:
        Log::Info("[AdvertisingController] Start: {}", Value(Unpack<AdvertisingStartMessage>(parameters).isStarted));
        StartOffer();
        break;
    case Message::AdvertisingShow: {
        const int row = Unpack<AdvertisingShowMessage>(parameters).row;
        // Tests `advertisingData` first because it can be null, and the lower bound before the row
        // is cast to unsigned below.
        const bool hasRow = advertisingData && row >= 0 && row < static_cast<int>(advertisingData->rewardsdData.size());
        if (!hasRow) return Log::Warning("[AdvertisingController] No reward in row {}", row);
        StartView(PlacementOfRow(row), advertisingData->rewardsdData[static_cast<std::size_t>(row)].id);
        break;
    }
    // A view started this way belongs to no reward row, so -1 goes to the server as its
    // `rewardId`.
    case Message::StartShowingAds: StartView(Unpack<StartShowingAdsMessage>(parameters).placement, -1); break;
    case Message::AdvertisingSendData: Claim(parameters); break;
    case Message::AdsVideoContentReady:
        Log::Info("[AdvertisingController] Video ready: {}", Unpack<AdsVideoContentReadyMessage>(parameters).service);
        break;
    case Message::AdvertisingShowStat: EndView(Unpack<AdvertisingShowStatMessage>(parameters).status); break;
    case Message::DataResponse:
        if (const DataAddress address = DataAddress::FromParameters(parameters); address.type == DataType::Server)
            OnAnswer(address.key, parameters);
        break;
    default: break;
    }
}

// Rows 1 and 2 have their own placements; row 0 and rows from 3 on share `Rewarded1`.
AdsPlacementName AdvertisingController::PlacementOfRow(int row) {
    if (row == 1) return AdsPlacementName::Rewarded2;
    if (row == 2) return AdsPlacementName::Rewarded3;
    return AdsPlacementName::Rewarded1;
}

// The order of the settings becomes the order of the providers: `WaitForVideo` polls the first,
// and `ShowAdByPlacement` takes the first that is ready. An unknown service name parses to `None`
// and is skipped.
void AdvertisingController::SetUpProviders() {
    m_isInited = true;
    for (const AdsVideoSetting& setting : m_serverOptions->adsVideoSettings) {
        const auto type = ParseEnum<TypeAdsSerevvice>(setting.typeAdsService).value_or(TypeAdsSerevvice::None);
        IAdsVideo* provider = type == TypeAdsSerevvice::MorvidAds ? static_cast<IAdsVideo*>(m_morvidAds)
                              : type == TypeAdsSerevvice::AdsMS   ? static_cast<IAdsVideo*>(m_adsMS)
                                                                  : nullptr;
        if (!provider) continue;
        m_adsProviderModule.push_back(provider);
        const bool isMorvid = type == TypeAdsSerevvice::MorvidAds;
        provider->Init(setting.appID, isMorvid ? "" : setting.adsUnitID, isMorvid && kVideoTestMode);
        provider->RemoveSubscriber(*this);
        provider->AddSubscriber(*this);
    }
    Log::Info("[AdvertisingController] {} providers are active", m_adsProviderModule.size());
}

// A forced ad starts at once; otherwise the module opens only if there are rewards to offer.
void AdvertisingController::StartOffer() {
    if (!advertisingData) return;
    if (advertisingData->isForceAds) return StartView(AdsPlacementName::Forced, -1);
    if (!advertisingData->rewardsdData.empty()) KelGUI::Event(KelEvent::AdvertisingModule, {false});
}

void AdvertisingController::StartView(AdsPlacementName placement, int rewardId) {
    m_rewardId = rewardId;
    Event(Message::LockUI, {true});
    RequestAdsAllByPlacement(placement);
    Start(WaitForVideo(placement));
}

// Asks once a second, and a ready video ends the loop by raising `waited` to the limit. With a
// limit of 10 and a video ready at the third check, the show comes after 3 seconds instead of 10.
// Only the first provider can shorten the wait; the others are asked in `ShowAdByPlacement`, which
// runs even if nothing became ready and then reports the missing video.
Routine AdvertisingController::WaitForVideo(AdsPlacementName placement) {
    for (int waited = 0; waited < m_timerWaitingVideoContent;) {
        ++waited;
        co_await Seconds(1);
        if (!m_adsProviderModule.empty() && m_adsProviderModule.front()->AdsVideoContentInByPlacementReady(placement))
            waited = m_timerWaitingVideoContent;
    }
    ShowAdByPlacement(placement);
}

void AdvertisingController::RequestAdsAllByPlacement(AdsPlacementName placement) {
    for (IAdsVideo* provider : m_adsProviderModule) provider->RequestAdByPlacement(placement);
}

void AdvertisingController::ShowAdByPlacement(AdsPlacementName placement) {
    for (IAdsVideo* provider : m_adsProviderModule) {
        if (!provider->AdsVideoContentInByPlacementReady(placement)) continue;
        // Clearing the flag makes the next `AdvertisingStart` open the module instead of forcing
        // another ad. Without rewards the flag stays set.
        if (advertisingData && advertisingData->isForceAds && !advertisingData->rewardsdData.empty()) {
            KelGUI::Event(KelEvent::AdvertisingModule, {true});
            advertisingData->isForceAds = false;
        }
        provider->ShowAdByPlacement(placement);
        // The view takes its own copy of the reward id, since the next `StartView` overwrites
        // `m_rewardId` while this view's end may still be unsent.
        m_view = {m_rewardId, ViewState::Starting};
        Request(DataKey::AdsWatchingStart, IntFields{{"rewardId", m_rewardId}});
        return;
    }
    // The window's box for a missing video also releases the screen; the lock is released here too, for when no window listens.
    // The subscribers are the UI root, the data handler and whoever asked for a forced view.
    Event(Message::LockUI, {false});
    Event(Message::AdvertisingShowStat, Pack(AdvertisingShowStatMessage{.status = AdvertisingSwowStatus::ShowNotVideoContent}));
}

void AdvertisingController::EndView(AdvertisingSwowStatus status) {
    using enum AdvertisingSwowStatus;
    // Other statuses, such as `SwowOrRequestTimeout`, do not end a view and leave the lock alone.
    if (status != None && status != ShowFailed && status != ShowSkipped && status != ShowFinised && status != ShowNotVideoContent)
        return;
    Event(Message::LockUI, {false});
    // Only a view that the server took the start of ends there; until its answer comes, the end waits for it, since the two
    // requests travel apart and the end must not overtake the start.
    if (m_view.state == ViewState::Starting) m_view.state = ViewState::Ending;
    // If the ad ends before the start is answered, the state is `Ending` here and `OnStartAnswer`
    // sends the end; if the answer came first, it is `Started` and the end goes out now. With no
    // view under way only the lock is released.
    if (m_view.state == ViewState::Started) SendEnd();
}

void AdvertisingController::SendEnd() {
    Request(DataKey::AdsWatchingEnd, IntFields{{"rewardId", m_view.rewardId}});
    m_view = {};
}

void AdvertisingController::OnStartAnswer(bool accepted) {
    // A refused start drops the view, so no end is sent for it even if the ad has already
    // finished.
    if (!accepted) m_view = {};
    if (m_view.state == ViewState::Ending) return SendEnd();
    if (m_view.state == ViewState::Starting) m_view.state = ViewState::Started;
}

void AdvertisingController::Claim(const Parameters& parameters) {
    const auto claim = Unpack<AdvertisingSendDataMessage>(parameters);
    if (!claim.reward) return Log::Error("[AdvertisingController] A claim without its reward");
    Request(DataKey::AdsGetReward, IntFields{{"rewardId", claim.reward->id}, {"tankId", claim.unitId}});
}

void AdvertisingController::Request(DataKey key, IntFields fields) {
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = key, .ints = std::move(fields)}));
}

void AdvertisingController::OnAnswer(DataKey key, const Parameters& response) {
    if (!IsAdsKey(key)) return;
    const DataResponse reply = DataResponse::FromParameters(response);
    // Handled before the early returns below, so a start that failed without any answer still
    // clears `m_view`.
    if (key == DataKey::AdsWatchingStart) OnStartAnswer(reply.success);
    // Without an answer there is no error code to look up, so all three ads requests share this
    // text.
    if (!reply.success && reply.answer.IsNull()) return ShowBox("UI_MB_Advertising_AWARD_RECEIVED");
    if (key != DataKey::AdsGetReward) return;

    const JsonPrefs answer = AnswerOf(response);
    if (answer.ValueInt("status") == kGranted) {
        const int left = answer.ValueInt("adsWatches");
        // The local count follows the server's, and the event carries the number even when there
        // is no local data.
        if (advertisingData) advertisingData->adsWatches = left;
        Event(Message::RefreshAdsWatches, {left});
        return;
    }
    const auto error = static_cast<Http::Error>(answer.ValueInt("error"));
    for (const auto& [code, text] : kRefusals) {
        if (code == error) ShowBox(text);
    }
}

void AdvertisingController::ShowBox(const std::string& text) {
    Event(Message::MessageBox,
          Pack(MessageBoxMessage{
              .type = MessageBoxType::Notification, .title = "UI_MB_Advertising_Title", .text = text, .accept = "UI_Ok"}));
}

}  // namespace Orv
