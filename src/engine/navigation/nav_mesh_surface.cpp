#include "engine/navigation/nav_mesh_surface.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// The surface that a world walks on.
struct CurrentSurface {
    Handle<NavMeshSurface> surface;
};

}  // namespace

const NavMesh* NavMeshSurface::Current() {
    const auto& surface = System<CurrentSurface>().surface;
    return surface ? &surface->Mesh() : nullptr;
}

std::optional<Vec3> NavMeshSurface::Nearest(Vec3 point, float maxDistance) {
    const NavMesh* mesh = Current();
    return mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
}

void NavMeshSurface::Describe(Fields& fields) {
    fields.Optional("walker", m_settings);
    fields.Optional("layers", m_layers);
}

void NavMeshSurface::OnCreated() {
    System<CurrentSurface>().surface = this;
}

const NavMesh& NavMeshSurface::Mesh() {
    if (m_mesh) return *m_mesh;
    std::vector<Solid> solids;
    for (const auto& collider : Owner().GetScene().Top().GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger() || collider->AttachedBody() || !m_layers.Contains(collider->Owner().Layer())) continue;
        solids.insert(solids.end(), collider->Solids().begin(), collider->Solids().end());
    }
    return m_mesh.emplace(solids, m_settings, Owner().Position());
}

}  // namespace Engine
