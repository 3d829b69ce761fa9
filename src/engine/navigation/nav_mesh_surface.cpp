/*
 * Builds navigation meshes from the scene's colliders on demand and lets callers that hold no
 * world query them. OnCreated records this surface in the world's CurrentSurface, where a later
 * one replaces it, and the static calls look it up there. An agent type's id is its index in both
 * m_agentTypes and m_meshes, so the two must keep the same length and order.
 */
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

void NavAgentType::Describe(Fields& fields) {
    fields.Required("name", name);
    settings.Describe(fields);
}

const NavMesh* NavMeshSurface::Current(int agentTypeId) {
    // Static, for callers that hold no world: the running world's surface.
    const auto& surface = System<CurrentSurface>().surface;
    return surface ? surface->Mesh(agentTypeId) : nullptr;
}

std::optional<Vec3> NavMeshSurface::Nearest(Vec3 point, float maxDistance, int agentTypeId, int areaMask) {
    const NavMesh* mesh = (areaMask & kWalkableArea) != 0 ? Current(agentTypeId) : nullptr;
    return mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
}

std::span<const NavAgentType> NavMeshSurface::AgentTypes() {
    // Static, for callers that hold no world: the running world's surface.
    const auto& surface = System<CurrentSurface>().surface;
    return surface ? std::span<const NavAgentType>(surface->m_agentTypes) : std::span<const NavAgentType>();
}

void NavMeshSurface::Describe(Fields& fields) {
    fields.Optional("walker", m_settings);
    fields.Optional("layers", m_layers);
    std::vector<NavAgentType> others;
    fields.Optional("agents", others);
    // The map's own walker takes id 0, so listed agents count from 1: two of them get ids 1 and 2,
    // whatever id they held before.
    m_agentTypes = {{std::string(kDefaultAgent), 0, m_settings}};
    for (NavAgentType& other : others) {
        other.id = static_cast<int>(m_agentTypes.size());
        m_agentTypes.push_back(std::move(other));
    }
}

void NavMeshSurface::OnCreated() {
    if (m_agentTypes.empty()) m_agentTypes = {{std::string(kDefaultAgent), 0, m_settings}};
    m_meshes.resize(m_agentTypes.size());
    GetWorld().Get<CurrentSurface>().surface = this;
}

const NavMesh* NavMeshSurface::Mesh(int agentTypeId) {
    if (agentTypeId < 0 || agentTypeId >= static_cast<int>(m_meshes.size())) return nullptr;
    auto& mesh = m_meshes[static_cast<std::size_t>(agentTypeId)];
    // A built mesh is kept, so colliders that change afterwards do not alter it.
    if (mesh) return mesh.get();
    std::vector<Solid> solids;
    for (const auto& collider : Owner().GetScene().Top().GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger() || collider->AttachedBody() || !m_layers.Contains(collider->Owner().Layer())) continue;
        solids.insert(solids.end(), collider->Solids().begin(), collider->Solids().end());
    }
    // The constructor throws without a floor near this object; the slot then stays null and the
    // next call tries again.
    mesh = std::make_unique<NavMesh>(solids, m_agentTypes[static_cast<std::size_t>(agentTypeId)].settings, Owner().Position());
    return mesh.get();
}

}  // namespace Engine
