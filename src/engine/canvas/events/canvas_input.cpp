/*
 * Takes one frame's input through a single pass: Update visits the queued events in order, and the
 * Apply overload for each type passes it on. Mouse and fingers go to the pointer router, after a
 * hit test has found what lies under them. Keys go to the focused input field first, and Navigate
 * gets what Edit does not consume. The stick is read after the events, and the focus is noted near
 * the end, for the next frame's confirming keys to compare with.
 */
#include "engine/canvas/events/canvas_input.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace Engine {
namespace {

constexpr int kMouse = PointerState::kMouse;
constexpr int kHoverFrames = 4;  ///< How often a resting mouse looks at what has moved under it.
constexpr float kStickThreshold = 0.6f;
constexpr float kStickRepeat = 0.25f;  ///< Seconds.

constexpr Key kModifiers[] = {Key::LeftControl,  Key::LeftShift,  Key::LeftAlt, Key::LeftSystem,
                              Key::RightControl, Key::RightShift, Key::RightAlt};

// Up and Down are absent, so from within a field they fall through to Navigate and on to
// Focus::Move.
constexpr std::pair<Key, EditKey> kEditKeys[] = {
    {Key::Left, EditKey::Left}, {Key::Right, EditKey::Right},         {Key::Home, EditKey::Home},
    {Key::End, EditKey::End},   {Key::Backspace, EditKey::Backspace}, {Key::Delete, EditKey::Delete},
};

Vec2 DirectionOf(Key key) {
    if (key == Key::Left || key == Key::PadLeft) return {-1, 0};
    if (key == Key::Right || key == Key::PadRight) return {1, 0};
    if (key == Key::Up || key == Key::PadUp) return {0, 1};
    if (key == Key::Down || key == Key::PadDown) return {0, -1};
    return {0, 0};
}

}  // namespace

CanvasInput::CanvasInput(World& world, CanvasSystem& canvases)
    : m_world(world), m_canvases(canvases), m_pointers(canvases.Focus()) {}

void CanvasInput::Update() {
    Input* input = m_world.Find<Input>();
    if (!input) return;
    // The game hears a frame's keys first. Escape that has moved the focus, as it does that closes a form and opens the one
    // below, has had its effect: the field that it brought up keeps the caret.
    m_hasFocusMoved = m_canvases.Focus().HasMovedThisFrame();
    for (const InputEvent& event : input->Events()) std::visit([this](const auto& specific) { Apply(specific); }, event);
    // Pointer events only store the position, so the hit test for a moving mouse is made here; a
    // button or the wheel makes its own beforehand.
    if (input->PointerDelta() != Vec2(0) || Time::Frame() % kHoverFrames == 0) PlaceMouse();
    NavigateByStick();

    m_focusedBefore = m_canvases.Focus().Current();

    const bool isTyping = FocusedField() != nullptr;
    input->SetIsTyping(isTyping);
    Window* window = m_world.Find<Window>();
    if (std::exchange(m_isTyping, isTyping) != isTyping && window) window->SetTextEntry(isTyping);
}

// False means that the mouse counts for nothing now, having no known position or a locked cursor;
// removing it then ends its hover and its press without a click.
bool CanvasInput::PlaceMouse() {
    const Window* window = m_world.Find<Window>();
    if (!m_mouse || (window && window->IsCursorLocked())) {
        m_pointers.Remove(kMouse);
        return false;
    }
    m_pointers.Move(kMouse, *m_mouse, m_canvases.HitAt(*m_mouse));
    return true;
}

void CanvasInput::Apply(const PointerEvent& event) {
    m_mouse = event.position;
}

void CanvasInput::ApplyMouseButton(bool isDown) {
    if (!PlaceMouse()) return;
    if (isDown) {
        m_pointers.Press(kMouse);
    } else {
        m_pointers.Release(kMouse);
    }
}

void CanvasInput::Apply(const ScrollEvent& event) {
    // Both axes make one number: a delta of (0, 1) gives 1 notch and (1, 0) gives -1.
    if (PlaceMouse()) m_pointers.Wheel(kMouse, event.delta.y - event.delta.x);
}

void CanvasInput::Apply(const TouchEvent& event) {
    m_pointers.Move(event.finger, event.position, m_canvases.HitAt(event.position));
    if (!event.isDown) {
        std::erase(m_fingers, event.finger);
        // Release comes before Remove, because it can click only while the finger still has its
        // target; Remove then clears the hover.
        m_pointers.Release(event.finger);
        m_pointers.Remove(event.finger);
    } else if (std::ranges::find(m_fingers, event.finger) == m_fingers.end()) {
        // Only a finger not yet listed presses; further down events for it just move its pointer.
        m_fingers.push_back(event.finger);
        m_pointers.Press(event.finger);
    }
}

void CanvasInput::Apply(const FocusEvent& event) {
    if (event.hasFocus) return;
    // Key releases may not arrive while another window has the focus, so nothing is kept as held.
    // The mouse stays away until a new pointer event gives its position.
    m_heldModifiers.clear();
    m_mouse.reset();
    m_pointers.Remove(kMouse);
    for (int finger : std::exchange(m_fingers, {})) m_pointers.Remove(finger);
}

void CanvasInput::Apply(const TextEvent& event) {
    // Some desktops send the letter of a shortcut as text too; Control with Alt is AltGr, which does type.
    const bool isShortcut = IsControlHeld() && !IsHeld(Key::LeftAlt) && !IsHeld(Key::RightAlt);
    if (isShortcut) return;
    if (InputField* field = FocusedField()) field->Type(event.text);
}

void CanvasInput::Apply(const KeyEvent& event) {
    if (event.key == Key::MouseLeft) return ApplyMouseButton(event.isDown);
    if (std::ranges::find(kModifiers, event.key) != std::end(kModifiers)) {
        std::erase(m_heldModifiers, event.key);
        if (event.isDown) m_heldModifiers.push_back(event.key);
    }
    if (!event.isDown) return;
    if (InputField* field = FocusedField(); !field || !Edit(*field, event.key)) Navigate(event.key);
}

bool CanvasInput::Edit(InputField& field, Key key) {
    if (const auto* edit = std::ranges::find(kEditKeys, key, &std::pair<Key, EditKey>::first); edit != std::end(kEditKeys)) {
        field.Press(edit->second, IsShiftHeld(), IsControlHeld());
        return true;
    }
    if (key == Key::Escape && !m_hasFocusMoved) field.Deselect();
    if (key == Key::Tab) {
        // Tab is consumed here: the step may land on a control that is no field, and Navigate
        // would then step a second time.
        m_canvases.Focus().Step(IsShiftHeld());
        return true;
    }

    Window* window = m_world.Find<Window>();
    if (!IsControlHeld() || !window) return false;
    if (key == Key::A) field.SelectAll();
    if (key == Key::V) field.Type(window->Clipboard());
    if ((key == Key::C || key == Key::X) && !field.SelectedText().empty()) {
        window->SetClipboard(field.SelectedText());
        if (key == Key::X) field.Press(EditKey::Delete);
    }
    return false;
}

void CanvasInput::Navigate(Key key) {
    if (const Vec2 direction = DirectionOf(key); direction != Vec2(0)) m_canvases.Focus().Move(direction);
    if (key == Key::Tab && !FocusedField()) m_canvases.Focus().Step(IsShiftHeld());
    // Space and the pad's button confirm only outside a field, while Enter does so inside one too.
    const bool confirms = key == Key::Enter || ((key == Key::PadSouth || key == Key::Space) && !FocusedField());
    // A key confirms what had the focus when it went down, not a control that the same key has just brought up.
    const bool isSameFocus = m_canvases.Focus().Current() == m_focusedBefore.Get();
    if (confirms && isSameFocus && m_world.Get<Input>().WentDown(key)) m_canvases.Focus().Submit();
}

void CanvasInput::NavigateByStick() {
    const Input& input = m_world.Get<Input>();
    const Vec2 stick(input.Read(Analog::PadLeftX), input.Read(Analog::PadLeftY));
    const bool isPushed = Length(stick) > kStickThreshold;
    // The timer rests at 0, so a fresh push moves at once. With frames of 0.1 s the next move
    // comes on the third frame after, as 0.25 falls to 0.15, 0.05 and -0.05.
    m_stickRest = isPushed ? m_stickRest - Time::UnscaledDelta() : 0;
    if (!isPushed || m_stickRest > 0) return;
    m_stickRest = kStickRepeat;
    // The longer axis wins, so (0.7, -0.5) becomes (1, 0); a tie goes to the vertical one.
    m_canvases.Focus().Move(std::abs(stick.x) > std::abs(stick.y) ? Vec2(Sign(stick.x), 0) : Vec2(0, Sign(stick.y)));
}

InputField* CanvasInput::FocusedField() const {
    return dynamic_cast<InputField*>(m_canvases.Focus().Current());
}

}  // namespace Engine
