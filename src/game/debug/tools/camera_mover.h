#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Which way an on-screen button moves the camera.
ENUM(ButtonSide, Forward = 0, Backward = 1, Left = 2, Right = 3);

/// An on-screen button that raises the event of its side in every frame while it is held.
class ButtonsController final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerState&) override { m_buttonPressed = true; }
    void OnPointerUp(const PointerState&) override { m_buttonPressed = false; }

    ButtonSide SideButton() const { return m_buttonSide; }
    bool IsPressed() const { return m_buttonPressed; }
    /// The event of a side.
    Signal<>& On(ButtonSide side);

    Signal<> OnForward;
    Signal<> OnBackward;
    Signal<> OnLeft;
    Signal<> OnRight;

private:
    void OnFrame() override;

    ButtonSide m_buttonSide = ButtonSide::Forward;
    bool m_buttonPressed = false;
};

/// Moves its object along its own axes while the listed buttons are held.
class CameraMover final : public Component {
public:
    void Describe(Fields& fields) override;

    void MoveForward() { Move(kForward); }
    void MoveBackward() { Move(-kForward); }
    void MoveLeft() { Move(-kRight); }
    void MoveRight() { Move(kRight); }

private:
    void OnCreated() override;
    void OnSwitchedOff() override;
    void Move(Vec3 localDirection);

    std::vector<Handle<ButtonsController>> m_buttons;
    float m_speed = 1;  ///< Metres a second.
    std::vector<Subscription> m_subscriptions;
};

}  // namespace Orv
