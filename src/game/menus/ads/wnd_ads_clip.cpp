#include "game/menus/ads/wnd_ads_clip.h"

#include <cmath>

#include "engine/inject/container.h"
#include "game/contracts/social/i_ads_video.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

void WndAdsClip::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_clips);
}

void WndAdsClip::OnFrame() {
    // The screen lock of the view opens under the clip, and may be raised after it.
    BringToFront();
    const float left = m_clips->SecondsLeft();
    SetWidget("Countdown", KelGUI::Localize(m_clips->PlaysInterstitial() ? "UI_AdsClip_GoOnIn" : "UI_AdsClip_RewardIn",
                                            static_cast<int>(std::ceil(left))));
    SetWidget("Progress", 1 - left / std::max(m_clips->ClipSeconds(), 0.01f));
}

void WndAdsClip::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button) m_clips->Skip();
}

}  // namespace Orv
