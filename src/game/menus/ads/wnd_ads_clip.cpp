/*
 * Redraws the countdown and the progress of the given clip each frame, and passes a button press
 * to it as a skip.
 */
#include "game/menus/ads/wnd_ads_clip.h"

#include <cmath>

#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/social/ads_clip_setup.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

void WndAdsClip::OnSetup(const KelParams& param) {
    // A null clip leaves the earlier one in place.
    if (IAdClip* clip = UnpackEvent<WndAdsClipSetup>(param).clip) m_clip = clip;
}

void WndAdsClip::OnFrame() {
    // The screen lock of the view opens under the clip, and may be raised after it.
    BringToFront();
    if (!m_clip) return;
    const float left = m_clip->SecondsLeft();
    SetWidget("Countdown", m_localization->Localize(m_clip->PlaysInterstitial() ? "UI_AdsClip_GoOnIn" : "UI_AdsClip_RewardIn",
                                                    static_cast<int>(std::ceil(left))));
    // With 7.5 of 30 seconds left the bar stands at 0.75; the floor of 0.01 prevents a division by
    // zero.
    SetWidget("Progress", 1 - left / std::max(m_clip->ClipSeconds(), 0.01f));
}

void WndAdsClip::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button && m_clip) m_clip->Skip();
}

}  // namespace Orv
