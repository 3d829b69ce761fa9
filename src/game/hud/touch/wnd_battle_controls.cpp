/*
 * While the player has no unit, the first frame of a press fixes the start and puts the indicator
 * there. Later frames move only m_indicatorFloat, along the start's height, until the release
 * clears the start.
 */
#include "game/hud/touch/wnd_battle_controls.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"

namespace Orv {

void WndBattleControls::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("indicator", m_indicator);
    fields.Required("indicatorFloat", m_indicatorFloat);
    fields.Optional("maxDeltaFloat", m_maxDeltaFloat);
}

void WndBattleControls::OnViewMouseUp() {
    m_isPressed = false;
    m_start.reset();
    m_indicator->PlayAnimation(KelAnimationEvent::Custom2);
}

void WndBattleControls::OnFrame() {
    if (OwnUnit() || !m_isPressed) return;
    const Vec2 pointer = m_keys->Pointer();
    if (!m_start) {
        m_start = pointer;
        m_indicator->PlayAnimation(KelAnimationEvent::Custom1);
        m_indicator->Rect().SetScreenPosition(pointer);
    }
    // The distance counts from the start, not from the last frame: with a limit of 50 and a start
    // at x 300, the marker follows between 250 and 350 and beyond that stays where it last was.
    if (std::abs(m_start->x - pointer.x) < m_maxDeltaFloat) m_indicatorFloat->SetScreenPosition({pointer.x, m_start->y});
}

}  // namespace Orv
