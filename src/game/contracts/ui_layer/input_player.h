#pragma once

#include <functional>
#include <string_view>

#include "engine/core/signal.h"
#include "game/contracts/ui_layer/controls.h"

namespace Engine {
class InputActions;
}

/// The local player's buttons and axes, by the names of "Input/Actions".
namespace Tamric::Input {

/// Its first use gives the devices to the screens.
Engine::InputActions& Player();
/// Switches on the bindings of "Battle" or those of "UI".
void SwitchCategory(bool isUnitControl);

/// Reports each moment of a button for as long as `listeners` lives.
void Listen(Engine::Subscriptions& listeners, Orv::ButtonKey key, const std::function<void(Orv::ButtonMode)>& report);

bool GetButton(std::string_view actionName);
bool GetButtonDown(std::string_view actionName);
bool GetButtonUp(std::string_view actionName);
float GetAxis(std::string_view actionName);

/// Holds the forward axis at 1.
bool AlwaysRun();
void SetAlwaysRun(bool isOn);

}  // namespace Tamric::Input
