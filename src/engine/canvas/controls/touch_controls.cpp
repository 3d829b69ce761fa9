/*
 * Turns touches into values of input elements. Pointer events only record state; subscriptions to
 * the input's updating signal, held while the control is switched on, write it out. A joystick
 * with a base reports how far its stick is pushed, while one without works as a pad and reports
 * movement since the last update. Switching off ends the subscription and then writes zeros, so
 * that no element stays pressed or pushed.
 */
#include "engine/canvas/controls/touch_controls.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// The actions of the input of the control's world.
InputActions& Actions(const Component& control) {
    return control.GetWorld().Get<Input>().Actions();
}

}  // namespace

void TouchButton::Describe(Fields& fields) {
    fields.Required("element", m_element);
}

void TouchButton::OnPointerDown(const PointerState&) {
    m_isHeld = m_wasTapped = IsSwitchedOn();
}

void TouchButton::OnSwitchedOn() {
    // m_wasTapped lasts until the next update, so a press that ends before it is still reported
    // once. The exchange stands first because a held button would otherwise skip it and leave the
    // tap pending.
    m_updating = Actions(*this).updating.Subscribe([this] { Report(std::exchange(m_wasTapped, false) || m_isHeld); });
}

void TouchButton::OnSwitchedOff() {
    m_updating.End();
    m_isHeld = m_wasTapped = false;
    Report(false);
}

void TouchButton::Report(bool isPressed) {
    // Only changes are written, because several buttons may share an element.
    if (std::exchange(m_isReported, isPressed) != isPressed) Actions(*this).SetTouchElement(m_element, isPressed ? 1 : 0);
}

void TouchJoystick::Describe(Fields& fields) {
    fields.Required("elements", m_elements);
    fields.Optional("region", m_region);
    fields.Optional("sensitivity", m_sensitivity);
    if (fields.Optional("base", m_base)) fields.Required("stick", m_stick);
}

void TouchJoystick::SetIsDynamic(bool isDynamic) {
    m_isDynamic = isDynamic;
    if (m_region) m_region->SetActive(isDynamic);
}

void TouchJoystick::OnPointerDown(const PointerState& event) {
    // The first pointer owns the joystick until it is released; others are ignored.
    if (m_pointer) return;
    m_pointer = event.pointer;
    m_finger = event.position;
    if (m_base) {
        m_restPosition = m_base->AnchoredPosition();
        if (m_isDynamic) m_base->SetScreenPosition(m_finger);
    }
    touchStarted.Emit();
    OnDrag(event);
}

void TouchJoystick::OnDrag(const PointerState& event) {
    if (m_pointer != event.pointer) return;
    const Vec2 before = std::exchange(m_finger, event.position);
    // On a base 200 wide, a finger 50 units right of its origin gives 0.5, and beyond 100 the
    // length stays at 1. A dynamic base has just been moved under the finger, so its push starts
    // from there.
    if (m_base) return PushStick(ClampMagnitude(m_base->ScreenToLocal(m_finger) / (m_base->Width() / 2), 1));
    const RectTransform& pad = RectTransform::Of(Owner());
    // Adds up, because several drags may arrive before Report sends the sum.
    m_value += (pad.ScreenToLocal(m_finger) - pad.ScreenToLocal(before)) * m_sensitivity;
}

void TouchJoystick::OnPointerUp(const PointerState& event) {
    if (m_pointer == event.pointer) Release();
}

void TouchJoystick::OnSwitchedOn() {
    m_updating = Actions(*this).updating.Subscribe([this] { Report(); });
}

void TouchJoystick::OnSwitchedOff() {
    m_updating.End();
    if (m_pointer) Release();
    // Drops pad movement not yet sent, so that the Report below writes zero.
    m_value = Vec2(0);
    Report();
}

void TouchJoystick::PushStick(Vec2 value) {
    if (std::exchange(m_value, value) == value) return;
    // The reverse of the division in OnDrag: 0.5 on a base 200 wide puts the stick 50 units out.
    m_stick->SetAnchoredPosition(value * m_base->Width() / 2.0f);
    valueChanged.Emit(value);
}

void TouchJoystick::Release() {
    m_pointer.reset();
    if (m_base) {
        m_base->SetAnchoredPosition(m_restPosition);
        PushStick(Vec2(0));
    }
    touchEnded.Emit();
}

void TouchJoystick::Report() {
    for (const int axis : {kHorizontal, kVertical}) Actions(*this).SetTouchElement(m_elements[axis], m_value[axis]);
    // Pad movement is used up once sent, whereas a stick's push holds while the finger rests.
    if (!m_base) m_value = Vec2(0);
}

}  // namespace Engine
