/*
 * Once switched on, it sets the touch element of each listed button to 0 whenever the input player
 * updates.
 */
#include "game/ui_layer/input/screen_controller.h"

#include "engine/assets/fields.h"
#include "engine/input/input_actions.h"
#include "game/contracts/ui_layer/input_player.h"

namespace Tamric::ScreenControls {

void ScreenController::Button::Describe(Engine::Fields& fields) {
    // Required, since `OnInputSourceUpdate` hands this id to the player; an entry may leave
    // `guiButton` out.
    fields.Required("touchButtonId", touchButtonId);
    fields.Optional("guiButton", guiButton);
}

void ScreenController::Describe(Engine::Fields& fields) {
    fields.Optional("buttons", m_buttons);
}

void ScreenController::OnSwitchedOn() {
    m_updates = Input::Player().updating.Subscribe([this] { OnInputSourceUpdate(); });
}

void ScreenController::OnInputSourceUpdate() {
    for (const Button& button : m_buttons) Input::Player().SetTouchElement(button.touchButtonId, 0);
}

}  // namespace Tamric::ScreenControls
