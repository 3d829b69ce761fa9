#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Engine {

class RectTransform;

/// Presses an element of the on-screen controller while a finger is on it. The bindings say which action that is.
class TouchButton final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerState&) override;
    void OnPointerUp(const PointerState&) override { m_isHeld = false; }

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void Report(bool isPressed);

    int m_element = 0;
    bool m_isHeld = false;
    bool m_wasTapped = false;  ///< Lets a tap that ends within its frame count for one.
    bool m_isReported = false;
    Subscription m_updating;
};

/// Drives two elements of the on-screen controller from a finger on its object. With a `base` it is a stick, and gives how far
/// that is pushed; without, it is a pad, and gives the finger's movement in each frame.
class TouchJoystick final : public Component, public IPointerHandler, public IDragHandler {
public:
    Signal<> touchStarted;
    Signal<> touchEnded;
    Signal<Vec2> valueChanged;

    void Describe(Fields& fields) override;
    /// Whether a touch anywhere in the region counts, and brings the base to the finger.
    void SetIsDynamic(bool isDynamic);
    /// In pixels.
    Vec2 FingerPosition() const { return m_finger; }

    void OnPointerDown(const PointerState& event) override;
    void OnDrag(const PointerState& event) override;
    void OnPointerUp(const PointerState& event) override;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void PushStick(Vec2 value);
    void Release();
    void Report();

    std::array<int, 2> m_elements{};
    Handle<RectTransform> m_base;
    Handle<RectTransform> m_stick;
    Handle<SceneObject> m_region;
    float m_sensitivity = 1;  ///< Of a pad, for each canvas unit.
    bool m_isDynamic = false;
    std::optional<int> m_pointer;
    Vec2 m_restPosition{0};  ///< Canvas units.
    Vec2 m_finger{0};
    Vec2 m_value{0};
    Subscription m_updating;
};

}  // namespace Engine
