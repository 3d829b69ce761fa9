/*
 * Moves a set of renderers together so that the middle of their joint bounds lands on this object
 * in x and y.
 */
#include "game/foundation/components/centerer.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"

namespace Orv {

void Centerer::Describe(Fields& fields) {
    fields.Optional("renderers", m_renderers);
}

Vec3 Centerer::CalcCenter() const {
    if (m_renderers.empty()) return Vec3(0);
    Bounds all = m_renderers.front()->WorldBounds();
    for (const auto& renderer : m_renderers) all.Encapsulate(renderer->WorldBounds());
    // Taking the owner's own z makes the shift in depth zero.
    return {all.center.x, all.center.y, Owner().Position().z};
}

void Centerer::AlignObjects() const {
    // Computed once, before anything moves: owner at x 5 and centre at x 3 shift each renderer by
    // 2.
    const Vec3 shift = Owner().Position() - CalcCenter();
    for (const auto& renderer : m_renderers) renderer->Owner().SetPosition(renderer->Owner().Position() + shift);
}

}  // namespace Orv
