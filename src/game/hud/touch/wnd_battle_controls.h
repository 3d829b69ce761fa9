#pragma once

#include "game/hud/hud_controller.h"

namespace Orv {

/// Marks where the screen is pressed while the player has no unit, and follows the press sideways.
class WndBattleControls final : public HudController {
public:
    void Describe(Fields& fields) override;

private:
    void OnViewMouseDown(const KelViewEventArgs&) override { m_isPressed = true; }
    void OnViewMouseUp() override;
    void OnFrame() override;

    Handle<KelView> m_indicator;
    Handle<RectTransform> m_indicatorFloat;
    float m_maxDeltaFloat = 50;  ///< Pixels.
    bool m_isPressed = false;
    std::optional<Vec2> m_start;  ///< While the indicator shows.
};

}  // namespace Orv
