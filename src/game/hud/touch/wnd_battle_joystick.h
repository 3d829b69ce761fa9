#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class TouchJoystick;
}  // namespace Engine

namespace Orv {

/// The stick that moves the soldier. Sliding the finger well above it keeps the soldier running.
class WndBattleJoystick final : public BKController {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    bool IsAlwaysRun() const { return m_isAlwaysRun; }
    void SetIsAlwaysRun(bool isAlwaysRun);
    void SetSizeJoyStick(float bases, float stick, Vec2 position);

private:
    void Init() override;
    void Teardown() override;
    void OnFrame() override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    void OnValueChanged(Vec2 value);

    Handle<RectTransform> m_bases;
    Handle<RectTransform> m_stick;
    Handle<KelView> m_look;
    Handle<TouchJoystick> m_joystick;
    bool m_isTouchActive = false;
    bool m_isAlwaysRun = false;
    bool m_isOnEdge = false;
};

/// The area that turns the view, behind all other windows.
class WndBattleJoystickTurret final : public BKController {
    void Init() override;
    void OnSwitchedOn() override;
};

}  // namespace Orv
