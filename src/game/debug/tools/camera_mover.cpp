/*
 * Turns held on-screen buttons into movement of an object. A ButtonsController emits the signal of
 * its side in each frame while it is pressed, and a CameraMover subscribes to that signal for each
 * listed button and moves its owner a step per emission. The subscriptions are held by the mover,
 * which drops them when it is switched off.
 */
#include "game/debug/tools/camera_mover.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace Orv {

void ButtonsController::Describe(Fields& fields) {
    fields.Optional("buttonSide", m_buttonSide);
}

Signal<>& ButtonsController::On(ButtonSide side) {
    switch (side) {
    case ButtonSide::Forward: return OnForward;
    case ButtonSide::Backward: return OnBackward;
    case ButtonSide::Left: return OnLeft;
    case ButtonSide::Right: return OnRight;
    }
    // Reached only by a value outside the four sides, which a cast or bad data could produce.
    throw std::invalid_argument("Не указано направление перемещения для кнопки.");
}

void ButtonsController::OnFrame() {
    if (m_buttonPressed) On(m_buttonSide).Emit();
}

void CameraMover::Describe(Fields& fields) {
    fields.Optional("buttons", m_buttons);
    fields.Optional("speed", m_speed);
}

// It hears its buttons from its creation on; switched off, it stops for good.
void CameraMover::OnCreated() {
    for (const auto& button : m_buttons) {
        // An entry of the list may be empty or its button gone; it is skipped.
        if (!button) continue;
        const auto move = [this, side = button->SideButton()] {
            switch (side) {
            case ButtonSide::Forward: MoveForward(); break;
            case ButtonSide::Backward: MoveBackward(); break;
            case ButtonSide::Left: MoveLeft(); break;
            case ButtonSide::Right: MoveRight(); break;
            }
        };
        // The subscription has to be stored, since clearing this list is how OnSwitchedOff stops
        // the calls into this object.
        m_subscriptions.push_back(button->On(button->SideButton()).Subscribe(move));
    }
}

void CameraMover::OnSwitchedOff() {
    m_subscriptions.clear();
}

void CameraMover::Move(Vec3 localDirection) {
    SceneObject& object = Owner();
    // The rotation turns the local direction into a world one. At speed 2 and a frame of 0.5
    // seconds the step is 1 metre.
    object.SetPosition(object.Position() + object.Rotation() * localDirection * (m_speed * Time::Delta()));
}

}  // namespace Orv
