#pragma once

#include "engine/core/enum.h"

namespace Engine {

// clang-format off
/// Everything that is pressed. Keyboard keys are places, named as on a US layout and listed in the order of the USB standard.
ENUM(Key, None,
     A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
     Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
     Enter, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash, Hash, Semicolon, Quote,
     BackQuote, Comma, Period, Slash, CapsLock, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
     Insert, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
     LeftControl, LeftShift, LeftAlt, LeftSystem, RightControl, RightShift, RightAlt,
     MouseLeft, MouseMiddle, MouseRight, MouseBack, MouseForward,
     PadSouth, PadEast, PadWest, PadNorth, PadBack, PadGuide, PadStart, PadLeftStick, PadRightStick,
     PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight, PadLeftTrigger, PadRightTrigger);
// clang-format on

/// Everything that gives a number. The mouse gives pixels and wheel notches in this frame.
ENUM(Analog, MouseX, MouseY, MouseWheel, PadLeftX, PadLeftY, PadRightX, PadRightY, PadLeftTrigger, PadRightTrigger);

constexpr bool IsOnMouse(Key key) {
    return key >= Key::MouseLeft && key <= Key::MouseForward;
}
constexpr bool IsOnMouse(Analog axis) {
    return axis <= Analog::MouseWheel;
}
constexpr bool IsOnGamepad(Key key) {
    return key >= Key::PadSouth;
}

}  // namespace Engine
