/*
 * Checks the screen's orientation on each frame and moves the panel's horizontal anchors when a
 * new landscape side is seen.
 */
#include "game/hangar/start_up/set_safe_area.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

constexpr float kInsetDivisor = 1.2f;

}  // namespace

void SetSafeArea::Describe(Fields& fields) {
    fields.Optional("panel", m_panel);
}

void SetSafeArea::Inject(Container& services) {
    m_window = &services.Get<Window>();
}

void SetSafeArea::OnFrame() {
    const Window& window = *m_window;
    const ScreenOrientation orientation = window.Orientation();
    const bool isLeft = orientation == ScreenOrientation::LandscapeLeft;
    // Other orientations leave both the panel and m_orientation as they were, so only a change of
    // landscape side gets past here.
    if ((!isLeft && orientation != ScreenOrientation::LandscapeRight) || orientation == m_orientation) return;
    m_orientation = orientation;
    // Anchors are fractions of the width: an inset of 120 on a width of 2400 gives 0.05, and 0.05
    // / 1.2 is about 0.042.
    const float inset = window.SafeInset() / window.Width() / kInsetDivisor;
    RectTransform& panel = m_panel ? *m_panel : RectTransform::Of(Owner());
    panel.SetAnchors({isLeft ? inset : 0, panel.AnchorMin().y}, {isLeft ? 1 : 1 - inset, panel.AnchorMax().y});
    Log::Info("Safe area applied for {}", isLeft ? "LandscapeLeft" : "LandscapeRight");
}

}  // namespace Orv
