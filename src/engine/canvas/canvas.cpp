#include "engine/canvas/canvas.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/scene/world.h"

namespace Engine {

void Canvas::Describe(Fields& fields) {
    fields.Optional("reference", m_reference);
    fields.Optional("match", m_match);
    fields.Optional("order", m_order);
}

bool Canvas::IsRoot() const {
    return !Owner().Parent() || !Owner().Parent()->GetComponentInParent<Canvas>();
}

float Canvas::MatchWidthOrHeight() const {
    const Vec2 scales = GetWorld().Get<CanvasSystem>().ScreenSize() / m_reference;
    return m_match.value_or(scales.x > scales.y ? 1 : 0);
}

float Canvas::ScaleFactor() const {
    const Vec2 scales = GetWorld().Get<CanvasSystem>().ScreenSize() / m_reference;
    const float match = MatchWidthOrHeight();
    return std::pow(scales.x, 1 - match) * std::pow(scales.y, match);
}

Rect Canvas::Area() const {
    return Rect::FromMinMax({0, 0}, GetWorld().Get<CanvasSystem>().ScreenSize() / ScaleFactor());
}

Affine Canvas::ToScreen() const {
    const float scale = ScaleFactor();
    return {{scale, 0}, {0, scale}, {0, 0}};
}

void Canvas::Layout() {
    if (m_laidOutVersion != Owner().StructureVersion()) {
        m_layout = LayoutPass(Owner());
        m_laidOutVersion = Owner().StructureVersion();
    }
    m_layout.Run();
}

void Canvas::OnSwitchedOn() {
    GetWorld().Get<CanvasSystem>().Register(*this);
}

void Canvas::OnSwitchedOff() {
    GetWorld().Get<CanvasSystem>().Unregister(*this);
}

}  // namespace Engine
