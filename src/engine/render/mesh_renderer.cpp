#include "engine/render/mesh_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh) : Renderer("Materials/Lit", ShadowCasting::On), mesh(std::move(mesh)) {}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("mesh", mesh);
    fields.Optional("static", m_isStatic);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Owner().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, const Bounds& bounds) {
    for (const auto& material : materials) {
        if (material) list.Add(list.Detail(*mesh, bounds), *material, bounds, {Owner().LocalToWorld(), &overrides}, sortingOrder);
    }
}

MeshData MeshRenderer::Bake() {
    MeshData baked;
    if (mesh) baked.Append(mesh->Data(), Owner().LocalToWorld());
    return baked;
}

void MeshRenderer::MakeStatic() {
    m_isStatic = true;
    if (IsSwitchedOn()) GetWorld().Get<RenderSystem>().Contents().scenery.Offer(*this);
}

void MeshRenderer::OnSwitchedOn() {
    Renderer::OnSwitchedOn();
    if (m_isStatic) MakeStatic();
}

void MeshRenderer::OnSwitchedOff() {
    Renderer::OnSwitchedOff();
    // What is not shown, as scenery left out at a lower quality, holds no copy that can be built again. A mesh with bones is read
    // at every draw, so it keeps its copy for when it is shown again.
    if (mesh && !mesh->HasBones()) mesh->LetGoOfCopy();
}

void StaticScenery::OnCreated() {
    for (const auto& renderer : Owner().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) renderer->MakeStatic();
}

}  // namespace Engine
