/*
 * Plays one clip at a time, as a rewarded view or as an interstitial, and delivers the outcome
 * apart from the call that caused it. Play opens the window and OnFrame counts down; Finish,
 * reached by the countdown, a skip, a forced result or a refused show, only records the result.
 * OnFrame then calls Report once no clip is playing, and Report hands the result to the waiting
 * interstitial closure or, without one, to the subscribers. Init has to come before any clip loads
 * or shows.
 */
#include "game/social/ads/morvid_ads.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/contracts/messages/cheat_message.h"
#include "game/contracts/social/ads_clip_setup.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/i_console.h"
#include "game/social/ads/ads_news.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

// The console words that force an outcome; "empty" and "full" are handled apart in Reaction, as
// they switch the supply of videos.
constexpr std::pair<std::string_view, MorvidAds::ShowResult> kForcedResults[] = {
    {"finish", MorvidAds::ShowResult::Finished},
    {"skip", MorvidAds::ShowResult::Skipped},
    {"fail", MorvidAds::ShowResult::Failed},
};

}  // namespace

void MorvidAds::Describe(Fields& fields) {
    MonoSenderBase::Describe(fields);
    fields.Optional("clipSeconds", m_clipSeconds);
    fields.Optional("loadSeconds", m_loadSeconds);
    fields.Optional("interstitialSeconds", m_interstitialSeconds);
}

void MorvidAds::Inject(Container& services) {
    services.Fill(m_ui, m_advertisingController, m_console);
}

void MorvidAds::OnFirstFrame() {
    m_console->AddSubscriber(*this);
}

void MorvidAds::OnDestroyed() {
    m_console->RemoveSubscriber(*this);
    RemoveSubscriber(*m_ui);
    RemoveSubscriber(*m_advertisingController);
}

void MorvidAds::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::Cheat) return;
    const auto cheat = Unpack<CheatMessage>(parameters);
    if (cheat.cheat != Cheat::Ads) return;
    const std::string command = cheat.text.value_or("");
    if (command == "empty" || command == "full") return SetHasVideos(command == "full");
    for (const auto& [name, result] : kForcedResults) {
        if (name == command) return Force(result);
    }
    Log::Warning("[MorvidAds] 'ads' takes finish, skip, fail, empty or full, not '{}'", command);
}

void MorvidAds::Init(std::string appId, std::string, bool testMode) {
    Log::Info("[MorvidAds] Init");
    // Removed first, so that a repeated Init does not subscribe the two a second time.
    RemoveSubscriber(*m_ui);
    RemoveSubscriber(*m_advertisingController);
    AddSubscriber(*m_ui);
    AddSubscriber(*m_advertisingController);
    if (std::exchange(m_isInitialised, true)) return;
    Log::Info("[MorvidAds] Clips for '{}', test mode {}", appId, Value(testMode));
}

bool MorvidAds::AdsVideoContentInByPlacementReady(AdsPlacementName placement) {
    if (!m_isInitialised) Log::Info("[MorvidAds] Not initialised, asked for {}", placement);
    return m_isInitialised && m_hasVideos && m_isReady && !m_isPlaying;
}

void MorvidAds::RequestAdByPlacement(AdsPlacementName placement) {
    Log::Info("[MorvidAds] Request for {}", placement);
    // With a clip already loaded, a request starts nothing and no new ready message is sent.
    if (m_isInitialised && m_hasVideos && !m_isReady) Start(Load());
}

Routine MorvidAds::Load() {
    co_await Seconds(m_loadSeconds);
    // Several requests may be waiting at once, and the videos may be switched off meanwhile. The
    // first to wake loads the clip and announces it; the others stop here.
    if (!m_hasVideos || m_isReady) co_return;
    m_isReady = true;
    Event(Message::AdsVideoContentReady, Pack(AdsVideoContentReadyMessage{.service = TypeAdsSerevvice::MorvidAds}));
}

void MorvidAds::ShowAdByPlacement(AdsPlacementName placement) {
    Log::Info("[MorvidAds] Show for {}", placement);
    // A refusal goes through Finish as well, so its outcome is not sent from within this call.
    if (!AdsVideoContentInByPlacementReady(placement)) return Finish(ShowResult::Failed);
    // The clip is used up: the next view needs a new request.
    m_isReady = false;
    Play(m_clipSeconds);
}

void MorvidAds::ShowInterstitial(std::function<void(bool shown)> closed) {
    Log::Info("[MorvidAds] Interstitial");
    // An outcome still to be reported refuses too, because Finish would ignore the end of this
    // clip. An interstitial does not need a loaded clip, so m_isReady is neither asked for nor
    // used up.
    if (!m_isInitialised || !m_hasVideos || m_isPlaying || m_flagOnCallback) return closed(false);
    m_interstitialClosed = std::move(closed);
    Play(m_interstitialSeconds);
}

void MorvidAds::Play(float seconds) {
    m_isPlaying = true;
    m_playingSeconds = seconds;
    m_secondsLeft = seconds;
    KelGUI::Show(KelWindow::AdsClip, PackEvent(WndAdsClipSetup{.clip = this}));
}

void MorvidAds::Force(std::optional<ShowResult> result) {
    m_forced = result;
}

void MorvidAds::OnFrame() {
    // A forced result waits until a clip plays. It is reported further down in this same frame,
    // while a clip that runs out returns first and is reported in the next.
    if (m_isPlaying && m_forced) Finish(*std::exchange(m_forced, std::nullopt));
    if (m_isPlaying) {
        m_secondsLeft = std::max(m_secondsLeft - Time::Delta(), 0.0f);
        if (m_secondsLeft <= 0) Finish(ShowResult::Finished);
        return;
    }
    if (m_flagOnCallback) Report();
}

void MorvidAds::Finish(ShowResult result) {
    // The first outcome stands until Report has passed it on; a later one is dropped.
    if (m_flagOnCallback) return;
    m_showResult = result;
    m_flagOnCallback = true;
    m_isPlaying = false;
    m_secondsLeft = 0;
    if (KelGUI::WindowExists(KelWindow::AdsClip)) KelGUI::Hide({KelWindow::AdsClip});
}

void MorvidAds::Report() {
    m_flagOnCallback = false;
    // Taken out before the call, so the closure may start the next interstitial. A skipped one
    // counts as shown, and the subscribers hear nothing of either.
    if (auto closed = std::exchange(m_interstitialClosed, nullptr)) return closed(m_showResult != ShowResult::Failed);
    using enum AdvertisingSwowStatus;
    const AdvertisingSwowStatus status = m_showResult == ShowResult::Finished  ? ShowFinised
                                         : m_showResult == ShowResult::Skipped ? ShowSkipped
                                                                               : ShowFailed;
    if (status == ShowFailed) Log::Warning("The ad did not finish due to an error.");
    Event(Message::AdvertisingShowStat, Pack(AdvertisingShowStatMessage{.status = status}));
}

}  // namespace Orv
