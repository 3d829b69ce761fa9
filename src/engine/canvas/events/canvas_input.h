#pragma once

#include "engine/canvas/events/pointer_router.h"
#include "engine/input/input_event.h"

namespace Engine {

class CanvasSystem;
class InputField;
class Selectable;
class World;

/// Hands a frame's device events, in their order, to the pointers and to the focused control.
class CanvasInput {
public:
    CanvasInput(World& world, CanvasSystem& canvases);

    void Update();
    const PointerRouter& Pointers() const { return m_pointers; }

private:
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const ScrollEvent& event);
    void Apply(const TextEvent& event);
    void Apply(const TouchEvent& event);
    void Apply(const FocusEvent& event);
    void Apply(const PadAxisEvent&) {}

    void ApplyMouseButton(bool isDown);
    bool PlaceMouse();
    bool Edit(InputField& field, Key key);
    void Navigate(Key key);
    void NavigateByStick();
    InputField* FocusedField() const;
    /// Modifiers as they stood when the event being handled came: a quick chord may have let go of them by the frame's end.
    bool IsHeld(Key key) const { return std::ranges::find(m_heldModifiers, key) != m_heldModifiers.end(); }
    bool IsControlHeld() const { return IsHeld(Key::LeftControl) || IsHeld(Key::RightControl); }
    bool IsShiftHeld() const { return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift); }

    World& m_world;
    CanvasSystem& m_canvases;
    PointerRouter m_pointers;
    std::optional<Vec2> m_mouse;         ///< None until it has moved.
    Handle<Selectable> m_focusedBefore;  ///< At the end of the last frame.
    bool m_hasFocusMoved = false;        ///< In this frame, before its events came to the canvas.
    std::vector<int> m_fingers;
    std::vector<Key> m_heldModifiers;
    float m_stickRest = 0;  ///< Seconds until a held stick moves the focus again.
    bool m_isTyping = false;
};

}  // namespace Engine
