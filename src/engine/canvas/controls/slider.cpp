/*
 * Holds a number within bounds and shows it through anchors. Dragging, stepping and changes of
 * range or rounding all go through SetValue, which limits the number, redraws and then reports a
 * change.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("fill", m_fill);
    fields.Optional("handle", m_handle);
    fields.Optional("min", m_min);
    fields.Optional("max", m_max);
    fields.Optional("value", m_value);
    fields.Optional("wholeNumbers", m_wholeNumbers);
}

void Slider::SetValue(float value, bool notify) {
    // NaN is caught first because it compares false with both bounds. Clamping follows rounding,
    // so a bound that isn't whole can still be the result: 2.7 with a maximum of 2.5 gives 2.5.
    value = std::isnan(value) ? m_min : Clamp(m_wholeNumbers ? Round(value) : value, m_min, m_max);
    const bool changed = std::exchange(m_value, value) != value;
    // Needed even for an equal value, since SetRange may have changed its fraction.
    ShowValue();
    if (changed && notify) valueChanged.Emit(value);
}

void Slider::SetRange(float min, float max, bool notify) {
    m_min = min;
    m_max = max;
    SetValue(m_value, notify);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_wholeNumbers = wholeNumbers;
    SetValue(m_value);
}

void Slider::OnDrag(const PointerState& event) {
    if (!IsInteractable()) return;
    const Engine::Rect track = (m_handle ? *m_handle->ParentRect() : Rect()).ScreenRect();
    SetNormalizedValue(InverseLerp(track.Min().x, track.Max().x, event.position.x));
}

bool Slider::OnMove(Vec2 direction) {
    constexpr float kSteps = 20;
    if (direction.x == 0) return false;
    const float step = (m_max - m_min) / kSteps;
    // A range of 0 to 1 moves by 0.05. With whole numbers, 0 to 100 moves by 5, and a short range
    // by at least 1, so that rounding can't swallow the step.
    SetValue(m_value + direction.x * (m_wholeNumbers ? std::max(Round(step), 1.0f) : step));
    return true;
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (m_fill) m_fill->SetAnchorMax({fraction, m_fill->AnchorMax().y});
    if (m_handle) m_handle->SetAnchors({fraction, m_handle->AnchorMin().y}, {fraction, m_handle->AnchorMax().y});
}

}  // namespace Engine
