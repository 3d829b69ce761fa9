/*
 * Swaps the model's main material for a private iridescent copy and back again. Switching on finds
 * the main renderer, copies its material and puts the copy on the renderers that shared the
 * original. Switching off uses the remembered renderers and original to undo this. The index picks
 * the gradient and can change before or during the swap.
 */
#include "game/effects/materials/mega_camouflage.h"

#include "engine/assets/fields.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/contracts/effects/camouflages_so.h"

namespace Orv {

void MegaCamouflage::Describe(Fields& fields) {
    fields.Optional("mainRenderer", m_mainRenderer);
    fields.Optional("cubemap", m_cubemap);
    fields.Optional("camouflages", m_camouflages);
    // Read into a local and passed on last, because the clamp and the gradient lookup need the
    // camouflages that were read above.
    int index = m_index;
    fields.Optional("index", index);
    SetIndex(index);
}

MeshRenderer* MegaCamouflage::MainRenderer() {
    if (m_mainRenderer) return m_mainRenderer.Get();
    for (const auto& renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        // The find is stored, so later calls skip the search.
        if (ToLower(renderer->Owner().Name()).find("body") != std::string::npos) return (m_mainRenderer = renderer).Get();
    }
    return nullptr;
}

void MegaCamouflage::SetIndex(int index) {
    if (m_camouflages) {
        const auto& entries = m_camouflages->iridescences;
        // With three entries, 7 becomes 2 and -4 becomes 0.
        m_index = entries.empty() ? -1 : std::clamp(index, 0, static_cast<int>(entries.size()) - 1);
        m_gradientTexture = m_index >= 0 ? entries[static_cast<std::size_t>(m_index)].Texture() : nullptr;
    }
    // Paint that already exists changes at once; otherwise EnableCamo sets the stored gradient on
    // the new copy.
    if (m_camoMaterial) m_camoMaterial->SetTexture(kGradientProperty, m_gradientTexture);
}

void MegaCamouflage::OnFirstFrame() {
    if (IsEnabled()) EnableCamo();
}

void MegaCamouflage::EnableCamo() {
    const MeshRenderer* main = MainRenderer();
    const auto current = main && !main->materials.empty() ? main->SharedMaterial() : nullptr;
    // While the paint is on, the main material stays the model's own.
    if (current && current == m_camoMaterial) return;
    m_mainMaterial = current;
    if (!m_camouflages || !m_mainMaterial) return;
    // The copy keeps the model's own textures and values; only the name, shader, keyword and the
    // two textures below differ.
    m_camoMaterial = std::make_shared<Material>(*m_mainMaterial);
    m_camoMaterial->SetAssetName(m_mainMaterial->AssetName() + " (MegaCamo)");
    m_camoMaterial->shader = m_camouflages->megaCamoShader;
    m_camoMaterial->SetKeyword(kKeyword, true);
    m_camoMaterial->SetTexture(kGradientProperty, m_gradientTexture);
    m_camoMaterial->SetTexture(kCubemapProperty, m_cubemap ? m_cubemap : m_camouflages->defaultCubemap);
    m_renderers = Owner().GetComponentsInChildren<MeshRenderer>();
    for (const auto& renderer : m_renderers) {
        // Comparing with the main material leaves parts such as glass or tracks, if they use
        // another material, as they are.
        if (!renderer->materials.empty() && renderer->SharedMaterial() == m_mainMaterial) renderer->SetMaterial(m_camoMaterial);
    }
}

void MegaCamouflage::DisableCamo() {
    if (!m_mainMaterial) return;
    for (const auto& renderer : m_renderers) {
        // A renderer may have gone or been given another material since, and then it is not
        // touched.
        if (renderer && !renderer->materials.empty() && renderer->SharedMaterial() == m_camoMaterial)
            renderer->SetMaterial(m_mainMaterial);
    }
}

}  // namespace Orv
