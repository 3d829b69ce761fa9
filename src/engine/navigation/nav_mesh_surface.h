#pragma once

#include <span>
#include <string>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// A kind of walker that a map has a mesh for, found by its name.
struct NavAgentType {
    void Describe(Fields& fields);

    std::string name;
    int id = 0;
    NavMeshSettings settings;
};

/// Gives a map its navigation meshes: all that can be walked to from this object, over the scene's solid colliders, one for each
/// kind of walker. The first kind, "Humanoid" with id 0, is the map's own walker.
class NavMeshSurface final : public Component {
public:
    static constexpr std::string_view kDefaultAgent = "Humanoid";
    /// The areas of a mesh, as bits of a mask. The whole mesh is walkable.
    static constexpr int kWalkableArea = 1;
    static constexpr int kAllAreas = -1;

    /// Null while no map has one, or for a kind that it has no mesh for.
    static const NavMesh* Current(int agentTypeId = 0);
    /// On the current mesh; none without one, or outside the areas.
    static std::optional<Vec3> Nearest(Vec3 point, float maxDistance, int agentTypeId = 0, int areaMask = kAllAreas);
    /// In id order; empty while no map has a mesh.
    static std::span<const NavAgentType> AgentTypes();
    void Describe(Fields& fields) override;
    /// Null for a kind that it has no mesh for.
    const NavMesh* Mesh(int agentTypeId = 0);

private:
    void OnCreated() override;

    NavMeshSettings m_settings;
    LayerMask m_layers = LayerMask::All();
    std::vector<NavAgentType> m_agentTypes;
    /// By the kind's id; each built at its first use, when the whole map stands.
    std::vector<std::unique_ptr<NavMesh>> m_meshes;
};

}  // namespace Engine
