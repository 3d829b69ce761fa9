/*
 * Derives the scale between reference units and pixels, and runs the layout when something it
 * depends on has changed. The canvas registers with the canvas system while it is switched on and
 * gets the screen size from there. Scale, area and transform all go through one cached scaling,
 * which is renewed when screen, reference or match differ.
 */
#include "engine/canvas/canvas.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout/layout_inputs.h"
#include "engine/scene/world.h"

namespace Engine {

void Canvas::Describe(Fields& fields) {
    // The fields below are written directly and not through the setters, so the change is reported
    // here.
    LayoutInputs::Touch();
    fields.Optional("reference", m_reference);
    fields.Optional("match", m_match);
    fields.Optional("order", m_order);
}

bool Canvas::IsRoot() const {
    // The search starts at the parent, or the canvas would find itself.
    return !Owner().Parent() || !Owner().Parent()->GetComponentInParent<Canvas>();
}

Vec2 Canvas::ScreenSize() const {
    return GetWorld().Get<CanvasSystem>().ScreenSize();
}

const Canvas::Scaling& Canvas::ScalingFor(Vec2 screen) const {
    if (m_scaling.screen == screen && m_scaling.reference == m_reference && m_scaling.match == m_match) return m_scaling;
    const Vec2 scales = screen / m_reference;
    // Unset, the axis with the smaller scale wins. A 3840 by 1080 screen with a 1920 by 1080
    // reference has scales 2 and 1, so the factor is 1. A match of 0.5 would give their geometric
    // mean, about 1.41.
    const float match = m_match.value_or(scales.x > scales.y ? 1 : 0);
    m_scaling = {screen, m_reference, m_match, std::pow(scales.x, 1 - match) * std::pow(scales.y, match)};
    return m_scaling;
}

float Canvas::MatchWidthOrHeight() const {
    const Vec2 scales = ScreenSize() / m_reference;
    return m_match.value_or(scales.x > scales.y ? 1 : 0);
}

float Canvas::ScaleFactor() const {
    return ScalingFor(ScreenSize()).factor;
}

Rect Canvas::Area() const {
    const Vec2 screen = ScreenSize();
    return Rect::FromMinMax({0, 0}, screen / ScalingFor(screen).factor);
}

Affine Canvas::ToScreen() const {
    const float scale = ScaleFactor();
    return {{scale, 0}, {0, scale}, {0, 0}};
}

void Canvas::Layout() {
    // The pass is built for one structure of the tree; a new screen size runs it again without
    // rebuilding it.
    if (m_laidOutVersion != Owner().StructureVersion()) {
        m_layout = LayoutPass(Owner());
        m_laidOutVersion = Owner().StructureVersion();
    }
    // Taken before the pass, so that a pass that moves something is followed by one more, until one moves nothing.
    const LaidOut now{Owner().StructureVersion(), LayoutInputs::Version(), ScreenSize()};
    if (std::exchange(m_laidOut, now) == now) return;
    m_layout.Run();
}

void Canvas::OnSwitchedOn() {
    GetWorld().Get<CanvasSystem>().Register(*this);
}

void Canvas::OnSwitchedOff() {
    GetWorld().Get<CanvasSystem>().Unregister(*this);
}

}  // namespace Engine
