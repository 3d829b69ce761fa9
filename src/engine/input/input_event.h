#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace Engine {

/// A key, mouse button or gamepad button goes down or up. Going down again while held is a repeat.
struct KeyEvent {
    Key key = Key::None;
    bool isDown = true;
};

/// The mouse moves. Pixels from the bottom left corner, y up.
struct PointerEvent {
    Vec2 position{0};  ///< Pixels from the bottom left corner, y up.
    Vec2 delta{0};
};

/// The wheel turns, in notches; positive y is away from the player.
struct ScrollEvent {
    Vec2 delta{0};
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

/// A stick (-1 to 1, y up) or a trigger (0 to 1) moves.
struct PadAxisEvent {
    Analog axis = Analog::PadLeftX;
    float value = 0;  ///< -1 to 1 for a stick, 0 to 1 for a trigger.
};

/// A finger lands, moves or lifts.
struct TouchEvent {
    int finger = 0;
    Vec2 position{0};  ///< Pixels from the bottom left corner, y up.
    bool isDown = true;
};

/// The window gains or loses the keyboard.
struct FocusEvent {
    bool hasFocus = true;
};

using InputEvent = std::variant<KeyEvent, PointerEvent, ScrollEvent, TextEvent, PadAxisEvent, TouchEvent, FocusEvent>;

}  // namespace Engine
