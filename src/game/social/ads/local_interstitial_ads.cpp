/*
 * Acts out a store ad's life in game time: a request puts the ad on the loading list, OnFrame
 * counts it down and calls ready, a show opens the clip window, and the clip's end or a skip calls
 * completed or cancelled. One clip plays at a time, tracked by m_isPlaying, m_showing and
 * m_secondsLeft. Both lists of ads hold weak pointers, so the caller must keep what CreateAd
 * returned. Errors are called back from within the request or show itself, the other outcomes
 * later.
 */
#include "game/social/ads/local_interstitial_ads.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "game/contracts/social/ads_clip_setup.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

/// One ad as the plug-in hands it out; the plug-in keeps it only while it loads or plays.
class LocalInterstitialAds::Ad final : public IInterstitialAd {
public:
    Ad(LocalInterstitialAds& plugin, Callbacks callbacks) : callbacks(std::move(callbacks)), m_plugin(plugin) {}

    InterstitialAdState State() const override { return state; }
    void RequestAd(InterstitialAdType, const std::string&, const std::string& adUnitId) override;
    void Show() override;

    Callbacks callbacks;
    InterstitialAdState state = InterstitialAdState::NotReady;
    float loadSecondsLeft = 0;  ///< Game time.
    // Set by CreateAd, so that a call on the ad can hand the plug-in a shared pointer to it.
    std::weak_ptr<Ad> self;

private:
    Handle<LocalInterstitialAds> m_plugin;
};

void LocalInterstitialAds::Ad::RequestAd(InterstitialAdType, const std::string&, const std::string& adUnitId) {
    // An ad may outlive the plug-in; the call then does nothing and nothing is called back.
    if (m_plugin) m_plugin->Request(self.lock(), adUnitId);
}

void LocalInterstitialAds::Ad::Show() {
    if (m_plugin) m_plugin->Show(self.lock());
}

void LocalInterstitialAds::Describe(Fields& fields) {
    fields.Optional("loadSeconds", m_loadSeconds);
    fields.Optional("clipSeconds", m_clipSeconds);
}

std::shared_ptr<IInterstitialAd> LocalInterstitialAds::CreateAd(Callbacks callbacks) {
    auto ad = std::make_shared<Ad>(*this, std::move(callbacks));
    ad->self = ad;
    return ad;
}

bool LocalInterstitialAds::Fail(Ad& ad) {
    if (!m_failure) return false;
    // Cleared before the callback runs, so the failure hits one call only and a retry from within
    // the callback goes the normal way.
    const ErrorArgument argument = *std::exchange(m_failure, std::nullopt);
    if (ad.callbacks.error) ad.callbacks.error(argument);
    return true;
}

void LocalInterstitialAds::Request(const std::shared_ptr<Ad>& ad, const std::string& adUnitId) {
    if (Fail(*ad)) return;
    if (adUnitId.empty()) {
        if (ad->callbacks.error) ad->callbacks.error(AdError{.code = 1, .message = "No ad unit was named"});
        return;
    }
    if (!m_hasVideos || ad->state == InterstitialAdState::Showing) return;
    ad->state = InterstitialAdState::NotReady;
    ad->loadSecondsLeft = m_loadSeconds;
    // A repeated request restarts the wait. Listed twice, the ad would be counted down twice a
    // frame and called ready twice.
    std::erase_if(m_loading, [&](const std::weak_ptr<Ad>& each) { return each.lock() == ad; });
    m_loading.push_back(ad);
}

void LocalInterstitialAds::Show(const std::shared_ptr<Ad>& ad) {
    if (Fail(*ad)) return;
    // The second test turns away a loaded ad while another's clip runs; that ad stays Ready and
    // can be shown later.
    if (ad->state != InterstitialAdState::Ready || m_isPlaying) {
        if (ad->callbacks.error) ad->callbacks.error(AdError{.code = 2, .message = "No video is loaded"});
        return;
    }
    ad->state = InterstitialAdState::Showing;
    m_showing = ad;
    m_isPlaying = true;
    m_secondsLeft = m_clipSeconds;
    KelGUI::Show(KelWindow::AdsClip, PackEvent(WndAdsClipSetup{.clip = this}));
}

void LocalInterstitialAds::OnFrame() {
    if (m_isPlaying) {
        m_secondsLeft = std::max(m_secondsLeft - Time::Delta(), 0.0f);
        if (m_secondsLeft <= 0) End(true);
    }
    // A callback may ask for another video, so the loaded ones are taken out first.
    std::vector<std::shared_ptr<Ad>> loaded;
    std::erase_if(m_loading, [&](const std::weak_ptr<Ad>& each) {
        const auto ad = each.lock();
        // An ad that its owner let go leaves the list without a callback.
        if (!ad) return true;
        ad->loadSecondsLeft -= Time::Delta();
        if (ad->loadSecondsLeft > 0) return false;
        loaded.push_back(ad);
        return true;
    });
    for (const auto& ad : loaded) {
        ad->state = InterstitialAdState::Ready;
        if (ad->callbacks.ready) ad->callbacks.ready();
    }
}

void LocalInterstitialAds::Skip() {
    if (m_isPlaying) End(false);
}

void LocalInterstitialAds::End(bool isCompleted) {
    // The playing state is cleared before the callback, so that the callback can show another
    // loaded ad. If the ad is gone, the window still closes.
    const auto ad = std::exchange(m_showing, {}).lock();
    m_isPlaying = false;
    m_secondsLeft = 0;
    if (KelGUI::WindowExists(KelWindow::AdsClip)) KelGUI::Hide({KelWindow::AdsClip});
    if (!ad) return;
    ad->state = InterstitialAdState::Closed;
    const auto& callback = isCompleted ? ad->callbacks.completed : ad->callbacks.cancelled;
    if (callback) callback();
}

}  // namespace Orv
