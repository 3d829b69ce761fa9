#pragma once

#include "engine/core/math.h"

namespace Engine {

class Input;

/// Injects the system's waiting keyboard, mouse, gamepad, touch and focus events. False when the program is asked to close.
bool ForwardSystemEvents(Input& input, Vec2 windowSize);

}  // namespace Engine
