/*
 * Swaps the materials of a model's paintable parts for private copies when it is created, so that
 * painting one model does not alter the source materials. DrawCamouflage then replaces the body's
 * material wherever it is used, and Recover goes back to the recorded ones. Materials are matched
 * by pointer throughout, so a copy has to remain the same object for as long as the container
 * lives.
 */
#include "game/hangar/view/materials_container.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/game_data/entities/bodykit_controller.h"

namespace Orv {
namespace {

bool TakesPaint(const SceneObject& part) {
    return !Contains(part.Name(), "Shadow") && part.Tag() != "IgnoreMaterials" && !part.GetComponent<StickerKit>() &&
           !part.GetComponent<ParticleSystem>();
}

}  // namespace

void MaterialsContainer::OnCreated() {
    for (const auto& renderer : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (!TakesPaint(renderer->Owner())) continue;
        renderer->SetMaterial(WorkingCopyOf(renderer->SharedMaterial()));
        // Read after the swap, so the record holds the working copy and Recover never puts the
        // source material back.
        m_records.push_back({renderer, renderer->SharedMaterial()});
    }
}

MaterialsContainer::SharedMaterial MaterialsContainer::WorkingCopyOf(const SharedMaterial& source) {
    // Parts that shared a source go on sharing one copy. DrawCamouflage relies on this to find
    // every part that wears the body's material.
    if (const auto known = std::ranges::find(m_copies, source, &WorkingCopy::source); known != m_copies.end()) return known->copy;
    m_copies.push_back({source, std::make_shared<Material>(*source)});
    return m_copies.back().copy;
}

std::vector<Handle<Renderer>> MaterialsContainer::Renderers() const {
    std::vector<Handle<Renderer>> renderers;
    renderers.reserve(m_records.size());
    for (const Record& record : m_records) renderers.push_back(record.renderer);
    return renderers;
}

std::vector<MaterialsContainer::SharedMaterial> MaterialsContainer::AllMaterials() const {
    std::vector<SharedMaterial> materials;
    materials.reserve(m_copies.size());
    for (const WorkingCopy& material : m_copies) materials.push_back(material.copy);
    return materials;
}

Renderer* MaterialsContainer::MainRenderer() {
    for (const auto& mesh : Owner().GetComponentsInChildren<MeshRenderer>()) {
        // The first match is kept for later calls, and the search only fills an empty handle.
        // Names are lowered first, so "Body_LOD0" matches too.
        if (!m_mainRenderer && Contains(ToLower(mesh->Owner().Name()), "body")) m_mainRenderer = mesh;
    }
    return m_mainRenderer.Get();
}

void MaterialsContainer::DrawCamouflage(const ICamouflage* camouflage, FXLocation location) {
    if (!camouflage) return Recover();
    if (!MainRenderer()) return;
    // Taken once, while the body is still unpainted. Reading it again later could build one
    // camouflage on top of another.
    if (!m_main) m_main = m_mainRenderer->SharedMaterial();
    const SharedMaterial previous = std::exchange(m_camouflage, camouflage->CreateCamouflage(*m_main, location));
    for (const auto& [renderer, recorded] : m_records) {
        if (!renderer) continue;
        // A part is repainted if it wears the plain body material or the camouflage just replaced;
        // parts with other materials, such as tracks with their own, are left alone.
        if (renderer->SharedMaterial() == m_main || renderer->SharedMaterial() == previous) renderer->SetMaterial(m_camouflage);
    }
}

void MaterialsContainer::Recover() {
    // Only the properties are copied back, into the existing object. A new copy would no longer
    // equal m_main or the recorded pointers.
    for (const auto& [source, copy] : m_copies) static_cast<PropertyBlock&>(*copy) = *source;
    for (const auto& [renderer, recorded] : m_records) {
        if (renderer) renderer->SetMaterial(recorded);
    }
}

void MaterialsContainer::Recover(Renderer& renderer) const {
    if (SharedMaterial recorded = GetInitedMat(renderer)) renderer.SetMaterial(std::move(recorded));
}

void MaterialsContainer::RewriteMaterial(Renderer& renderer) {
    for (Record& record : m_records) {
        if (record.renderer == &renderer) record.material = renderer.SharedMaterial();
    }
}

MaterialsContainer::SharedMaterial MaterialsContainer::GetInitedMat(const Renderer& renderer) const {
    const auto record = std::ranges::find_if(m_records, [&](const Record& it) { return it.renderer.Get() == &renderer; });
    return record != m_records.end() ? record->material : nullptr;
}

}  // namespace Orv
