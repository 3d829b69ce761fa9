/*
 * Describes a graphic's settings, and paints by building the mesh, passing it through the object's
 * effect and then choosing its material.
 */
#include "engine/canvas/graphic.h"

#include "engine/assets/fields.h"
#include "engine/canvas/paint/canvas_mesh.h"
#include "engine/render/material.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", m_color);
    // Comes after the colour, whose own alpha would otherwise overwrite this one.
    fields.Optional("alpha", m_color.a);
    fields.Optional("material", m_material);
    fields.Optional("hit", m_isHitTarget);
}

void Graphic::Paint(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place) {
    Build(mesh, atlas, place);
    const RectTransform::Parts& parts = Rect().GetParts();
    if (parts.meshEffect) parts.meshEffect->ModifyMesh(mesh);
    mesh.material = m_material && parts.materialModifier ? parts.materialModifier->GetModifiedMaterial(m_material) : m_material;
}

}  // namespace Engine
