/*
 * Plays interstitial videos through one plug-in ad object that serves every placement. A request
 * or a show starts a timeout; a callback of the plug-in or the timeout then records a result and
 * raises a flag, and `OnFrame` turns that into an `AdvertisingShowStat` event. Readiness is the
 * exception, since `OnReady` announces it directly. `Init` supplies the ids and has to come before
 * a request that should use them.
 */
#include "game/social/ads/ads_ms.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/social/ads/ads_news.h"

namespace Orv {

void AdsMS::Describe(Fields& fields) {
    MonoSenderBase::Describe(fields);
    fields.Optional("appId", m_appId);
    fields.Optional("adUnitId", m_adUnitId);
    fields.Optional("timerWaiting", m_timerWaiting);
}

void AdsMS::Inject(Container& services) {
    services.Fill(m_ui, m_advertisingController, m_plugin);
}

void AdsMS::OnFirstFrame() {
    Ad();
}

// Created on first use and then kept. `WhileAlive` ties each callback to this component, because
// the plug-in may call after it is gone.
IInterstitialAd& AdsMS::Ad() {
    if (m_ad) return *m_ad;
    m_ad = m_plugin->CreateAd({
        .ready = WhileAlive(*this, [this] { OnReady(); }),
        .completed = WhileAlive(*this, [this] { OnEnded(AdvertisingSwowStatus::ShowFinised); }),
        .cancelled = WhileAlive(*this, [this] { OnEnded(AdvertisingSwowStatus::ShowSkipped); }),
        .error = WhileAlive(*this, [this](const IInterstitialAdPlugin::ErrorArgument& argument) { OnError(argument); }),
    });
    return *m_ad;
}

void AdsMS::OnDestroyed() {
    RemoveSubscriber(*m_ui);
    RemoveSubscriber(*m_advertisingController);
}

void AdsMS::Init(std::string appId, std::string groupId, bool) {
    Log::Info("[AdsMS] Init for '{}', ad unit '{}'", appId, groupId);
    m_appId = std::move(appId);
    m_adUnitId = std::move(groupId);
    // Removing first keeps a repeated `Init` from subscribing the same receivers twice.
    RemoveSubscriber(*m_ui);
    RemoveSubscriber(*m_advertisingController);
    AddSubscriber(*m_ui);
    AddSubscriber(*m_advertisingController);
}

bool AdsMS::AdsVideoContentInByPlacementReady(AdsPlacementName placement) {
    Log::Info("[AdsMS] Asked for {}", placement);
    return Ad().State() == InterstitialAdState::Ready;
}

void AdsMS::RequestAdByPlacement(AdsPlacementName placement) {
    Log::Info("[AdsMS] Request for {}", placement);
    RestartTimeout();
    Ad().RequestAd(InterstitialAdType::Video, m_appId, m_adUnitId);
}

void AdsMS::ShowAdByPlacement(AdsPlacementName placement) {
    Log::Info("[AdsMS] Show for {}", placement);
    // Returns without any event when no ad is ready, so the caller has to check readiness itself.
    if (!AdsVideoContentInByPlacementReady(placement)) return;
    RestartTimeout();
    Ad().Show();
}

void AdsMS::OnReady() {
    m_timeout.Stop();
    Event(Message::AdsVideoContentReady, Pack(AdsVideoContentReadyMessage{.service = TypeAdsSerevvice::AdsMS}));
}

void AdsMS::OnEnded(AdvertisingSwowStatus status) {
    m_timeout.Stop();
    m_showResult = status;
    m_flagOnCallback = true;
}

void AdsMS::OnError(const IInterstitialAdPlugin::ErrorArgument& argument) {
    // Only an `AdError` ends the attempt. A plain text is logged and the timeout keeps running.
    const auto* error = std::get_if<IInterstitialAdPlugin::AdError>(&argument);
    if (!error) return Log::Warning("[AdsMS] The plug-in reports: {}", std::get<std::string>(argument));
    Log::Warning("[AdsMS] The plug-in failed with {}: {}", error->code, error->message);
    OnEnded(AdvertisingSwowStatus::ShowFailed);
}

void AdsMS::RestartTimeout() {
    m_timeout.Stop();
    m_timeout = Start(Timeout());
}

Routine AdsMS::Timeout() {
    for (int waited = 0;; ++waited) {
        // Tested before the wait: a limit of 60 gives 60 one-second waits and then the result,
        // while 0 or less times out at once.
        if (waited >= m_timerWaiting) {
            m_showResult = AdvertisingSwowStatus::SwowOrRequestTimeout;
            m_flagOnCallback = true;
            co_return;
        }
        co_await Seconds(1);
    }
}

void AdsMS::OnFrame() {
    if (m_flagOnCallback) Report();
}

void AdsMS::Report() {
    // Cleared before the event, so a result recorded while the subscribers react is reported on a
    // later frame instead of being lost.
    m_flagOnCallback = false;
    using enum AdvertisingSwowStatus;
    AdvertisingSwowStatus status = None;
    switch (m_showResult) {
    case ShowFailed:
        Log::Warning("The ad did not finish due to an error.");
        status = ShowFailed;
        break;
    case ShowSkipped:
    case ShowFinised: status = m_showResult; break;
    // `AdvertisingController::EndView` ignores `SwowOrRequestTimeout` and would leave the
    // interface locked; `None` makes it release the lock.
    case SwowOrRequestTimeout: status = None; break;
    default: return;
    }
    Event(Message::AdvertisingShowStat, Pack(AdvertisingShowStatMessage{.status = status}));
}

}  // namespace Orv
