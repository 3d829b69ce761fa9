/*
 * Turns a press or drag along the track into a value, and value and size into the handle's
 * anchors. The handle's start runs from 0 to 1 - HandleLength(), so dragging divides by that range
 * and PlaceHandle multiplies by it. A press fixes m_grip, which later drags rely on.
 */
#include "engine/canvas/controls/scrollbar.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"

namespace Engine {

void Scrollbar::Describe(Fields& fields) {
    // Set before the base reads its fields, so that "navigable" can still turn it on.
    SetIsNavigable(false);
    Selectable::Describe(fields);
    fields.Required("handle", m_handle);
    bool isHorizontal = false;
    fields.Optional("horizontal", isHorizontal);
    m_axis = isHorizontal ? kHorizontal : kVertical;
}

void Scrollbar::SetValue(float value) {
    value = Clamp01(value);
    if (std::exchange(m_value, value) == value) return;
    PlaceHandle();
    valueChanged.Emit(value);
}

void Scrollbar::SetSize(float size) {
    m_size = Clamp01(size);
    PlaceHandle();
    if (const auto& group = Rect().GetParts().group) group->SetAlpha(m_size < 1 ? 1 : 0);
}

void Scrollbar::OnPointerDown(const PointerState& event) {
    // With length 0.2 and value 0.5 the handle starts at 0.4. A press at 0.45 grips it at 0.05 and
    // moves nothing; one at 0.9 misses, so the handle is centred there and the value becomes 1.
    m_grip = Fraction(event.position) - m_value * (1 - HandleLength());
    if (m_grip >= 0 && m_grip <= HandleLength()) return;
    m_grip = HandleLength() / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerState& event) {
    if (IsInteractable() && m_size < 1) SetValue((Fraction(event.position) - m_grip) / (1 - HandleLength()));
}

float Scrollbar::Fraction(Vec2 pixels) const {
    const Engine::Rect track = m_handle->ParentRect()->ScreenRect();
    return InverseLerp(track.Min()[m_axis], track.Max()[m_axis], pixels[m_axis]);
}

float Scrollbar::HandleLength() const {
    constexpr float kShortest = 0.08f;
    return std::max(m_size, kShortest);
}

void Scrollbar::PlaceHandle() {
    Vec2 min = m_handle->AnchorMin();
    Vec2 max = m_handle->AnchorMax();
    min[m_axis] = m_value * (1 - HandleLength());
    max[m_axis] = min[m_axis] + HandleLength();
    m_handle->SetAnchors(min, max);
}

}  // namespace Engine
