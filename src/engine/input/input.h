#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input_actions.h"
#include "engine/input/input_event.h"

namespace Engine {

/// The kinds of thing that a player holds.
enum class InputDevice { MouseAndKeyboard, Touch, Gamepad };

/// Where a touch is in its life.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen in this frame.
struct Touch {
    int finger = 0;
    Vec2 position{0};  ///< Pixels from the bottom left corner, y up.
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The state of keyboard, mouse, gamepad and touch screen in this frame. Positions are pixels from the bottom left corner.
class Input {
public:
    /// The one door for events, the system's and a test's. They take effect when the next frame begins.
    void Inject(InputEvent event);
    /// Applies the waiting events and updates the actions. While the cursor is free, a left-button drag is also a touch.
    void BeginFrame(bool isCursorLocked = false);

    /// While a text is typed, the keyboard but for Escape shows only in `Events`, `Text` and the modifiers. A key that is held
    /// when the typing ends stays hidden until it is let go.
    void SetIsTyping(bool isTyping) { m_isTyping = isTyping; }
    bool IsTyping() const { return m_isTyping; }

    bool IsHeld(Key key) const { return Shows(m_held, key); }
    /// A tap within one frame is both pressed and released.
    bool WasPressed(Key key) const { return Shows(m_pressed, key); }
    bool WasReleased(Key key) const { return Shows(m_released, key); }
    /// Pressed, or repeated by being held.
    bool WasTyped(Key key) const { return Shows(m_typed, key); }
    /// `WasPressed`, for whoever edits text.
    bool WentDown(Key key) const { return m_pressed[Index(key)]; }
    bool WasAnyKeyPressed() const { return (m_pressed & ~m_hidden).any(); }
    bool IsShiftHeld() const { return m_held[Index(Key::LeftShift)] || m_held[Index(Key::RightShift)]; }
    bool IsControlHeld() const { return m_held[Index(Key::LeftControl)] || m_held[Index(Key::RightControl)]; }

    Vec2 Pointer() const { return m_pointer; }
    Vec2 PointerDelta() const { return m_pointerDelta; }
    Vec2 Scroll() const { return m_scroll; }
    float Read(Analog axis) const;
    const std::string& Text() const { return m_text; }
    const std::vector<Touch>& Touches() const { return m_touches; }
    /// This frame's events in their order, for whoever edits text.
    const std::vector<InputEvent>& Events() const { return m_events; }
    bool HasFocus() const { return m_hasFocus; }
    InputDevice LastDevice() const { return m_lastDevice; }

    InputActions& Actions() { return m_actions; }

    Signal<InputDevice> deviceChanged;
    Signal<bool> focusChanged;

private:
    using KeySet = std::bitset<static_cast<size_t>(Key::PadRightTrigger) + 1>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    bool Shows(const KeySet& keys, Key key) const { return keys[Index(key)] && !m_hidden[Index(key)]; }
    void ForgetLastFrame();
    void HideTypedKeys();
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const ScrollEvent& event);
    void Apply(const TextEvent& event);
    void Apply(const PadAxisEvent& event);
    void Apply(const TouchEvent& event);
    void Apply(const FocusEvent& event);
    void MoveTouch(const TouchEvent& event);
    void NoteDevice(InputDevice device);

    std::vector<InputEvent> m_waiting;
    std::vector<InputEvent> m_events;
    KeySet m_held;
    KeySet m_pressed;
    KeySet m_released;
    KeySet m_typed;
    KeySet m_hidden;
    Vec2 m_pointer{0};
    Vec2 m_pointerDelta{0};
    Vec2 m_scroll{0};
    std::array<float, static_cast<size_t>(Analog::PadRightTrigger) + 1> m_padAxes{};
    std::string m_text;
    std::vector<Touch> m_touches;
    bool m_isCursorLocked = false;
    bool m_isTyping = false;
    bool m_hasFocus = true;
    InputDevice m_lastDevice = InputDevice::MouseAndKeyboard;
    InputActions m_actions;
};

}  // namespace Engine
