/*
 * Takes the renderer's own material once, on creation or at the first read, and keeps the pointer;
 * while no renderer is found, each read looks again.
 */
#include "game/effects/materials/material_instance.h"

#include "engine/render/renderer.h"

namespace Tamric {

Material* CreatorOfTheMaterialInstance::GetMaterial() {
    CreateMaterialInstanceIfNeed();
    return m_material;
}

void CreatorOfTheMaterialInstance::CreateMaterialInstanceIfNeed() {
    if (m_material) return;
    m_meshRenderer = Owner().GetComponent<Renderer>();
    if (m_meshRenderer) m_material = &m_meshRenderer->OwnMaterial();
}

}  // namespace Tamric
