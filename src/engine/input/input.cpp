/*
 * Collects input events and applies them together when a frame begins, so what callers read
 * changes at one known moment. `BeginFrame` clears what belonged to the last frame, sends each
 * waiting event to the `Apply` for its type, and then decides which keys to hide. The actions are
 * updated last, since they read the finished state.
 */
#include "engine/input/input.h"

namespace Engine {
namespace {

constexpr int kMouseFinger = -1;
constexpr float kDeadZone = 0.2f;
constexpr float kTriggerPoint = 0.4f;  ///< 0 to 1: how far a trigger is pulled before it counts as held.

}  // namespace

void Input::Inject(InputEvent event) {
    m_waiting.push_back(std::move(event));
}

void Input::BeginFrame(bool isCursorLocked) {
    ForgetLastFrame();
    m_isCursorLocked = isCursorLocked;
    // An event injected by a listener during the loop lands in the emptied queue, so it waits a
    // frame and leaves the loop's vector alone.
    m_events = std::exchange(m_waiting, {});
    for (const InputEvent& event : m_events) std::visit([this](const auto& kind) { Apply(kind); }, event);
    HideTypedKeys();
    m_actions.Update(*this);
}

void Input::HideTypedKeys() {
    m_hidden &= m_held;
    if (!m_isTyping) return;
    // Relies on the order of `Key`: everything before `MouseLeft` is the keyboard.
    for (size_t index = 0; index < Index(Key::MouseLeft); ++index) m_hidden[index] = index != Index(Key::Escape);
}

void Input::ForgetLastFrame() {
    m_pressed = m_released = m_typed = {};
    m_pointerDelta = m_scroll = Vec2(0);
    m_text.clear();
    // An ended touch stays listed for the frame in which it ended and goes here.
    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : m_touches) touch = {touch.finger, touch.position, Vec2(0), TouchPhase::Stationary};
}

float Input::Read(Analog axis) const {
    switch (axis) {
    case Analog::MouseX: return m_pointerDelta.x;
    case Analog::MouseY: return m_pointerDelta.y;
    case Analog::MouseWheel: return m_scroll.y;
    default: return m_padAxes[static_cast<size_t>(axis)];
    }
}

void Input::Apply(const KeyEvent& event) {
    if (event.key == Key::None) return;
    const size_t index = Index(event.key);
    // Set before the test below, which returns on a repeat: a repeat counts as typed but not as
    // pressed.
    if (event.isDown) m_typed.set(index);
    if (event.isDown == m_held[index]) return;
    m_held[index] = event.isDown;
    (event.isDown ? m_pressed : m_released).set(index);

    // The system echoes a finger as the mouse.
    const bool isEcho = std::ranges::any_of(m_touches, [](const Touch& touch) { return touch.finger != kMouseFinger; });
    if (event.key == Key::MouseLeft && isEcho) return MoveTouch({kMouseFinger, m_pointer, false});
    if (event.key == Key::MouseLeft) MoveTouch({kMouseFinger, m_pointer, event.isDown && !m_isCursorLocked});
    if (event.isDown) NoteDevice(IsOnGamepad(event.key) ? InputDevice::Gamepad : InputDevice::MouseAndKeyboard);
}

void Input::Apply(const PointerEvent& event) {
    m_pointer = event.position;
    m_pointerDelta += event.delta;
    const auto drag = std::ranges::find(m_touches, kMouseFinger, &Touch::finger);
    // The event made here says the finger is down, so without this test a mere move would start a
    // touch.
    if (drag != m_touches.end() && drag->phase != TouchPhase::Ended) MoveTouch({kMouseFinger, m_pointer});
    if (m_lastDevice == InputDevice::Gamepad && event.delta != Vec2(0)) NoteDevice(InputDevice::MouseAndKeyboard);
}

void Input::Apply(const ScrollEvent& event) {
    m_scroll += event.delta;
}

void Input::Apply(const TextEvent& event) {
    m_text += event.text;
}

void Input::Apply(const PadAxisEvent& event) {
    // Stretches what lies beyond the dead zone over the full range, so there is no jump at its
    // edge: 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5, and -0.6 becomes -0.5.
    const float value = Sign(event.value) * InverseLerp(kDeadZone, 1, std::abs(event.value));
    m_padAxes.at(static_cast<size_t>(event.axis)) = value;
    if (value != 0) NoteDevice(InputDevice::Gamepad);
    // The threshold applies after the stretching, so a trigger counts as held beyond a raw value
    // of 0.2 + 0.4 * 0.8 = 0.52.
    if (event.axis == Analog::PadLeftTrigger) Apply(KeyEvent{Key::PadLeftTrigger, value > kTriggerPoint});
    if (event.axis == Analog::PadRightTrigger) Apply(KeyEvent{Key::PadRightTrigger, value > kTriggerPoint});
}

void Input::Apply(const TouchEvent& event) {
    std::erase_if(m_touches, [](const Touch& touch) { return touch.finger == kMouseFinger; });
    MoveTouch(event);
    NoteDevice(InputDevice::Touch);
}

void Input::Apply(const FocusEvent& event) {
    if (std::exchange(m_hasFocus, event.hasFocus) == event.hasFocus) return;
    if (!m_hasFocus) {
        // Keys let go in another window are never reported.
        for (size_t index = 0; index < m_held.size(); ++index) Apply(KeyEvent{static_cast<Key>(index), false});
        m_padAxes = {};
    }
    focusChanged.Emit(m_hasFocus);
}

void Input::MoveTouch(const TouchEvent& event) {
    // Ended touches are passed over, so a finger that lifts and lands within one frame gets a
    // second entry.
    const auto touch = std::ranges::find_if(
        m_touches, [&](const Touch& known) { return known.finger == event.finger && known.phase != TouchPhase::Ended; });
    if (touch == m_touches.end()) {
        if (event.isDown) m_touches.push_back({event.finger, event.position});
        return;
    }
    // Adds up the moves of a frame: from 10 to 14 to 20 gives a delta of 10.
    touch->delta += event.position - std::exchange(touch->position, event.position);
    // A touch that began in this frame stays `Began` even when it moves.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
    if (!event.isDown) touch->phase = TouchPhase::Ended;
}

void Input::NoteDevice(InputDevice device) {
    if (std::exchange(m_lastDevice, device) != device) deviceChanged.Emit(device);
}

}  // namespace Engine
