#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Gives a map its navigation mesh: all that can be walked to from this object, over the scene's solid colliders.
class NavMeshSurface final : public Component {
public:
    /// Null while no map has one.
    static const NavMesh* Current();
    /// On the current mesh; none without one.
    static std::optional<Vec3> Nearest(Vec3 point, float maxDistance);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    const NavMesh& Mesh();

    NavMeshSettings m_settings;
    LayerMask m_layers = LayerMask::All();
    std::optional<NavMesh> m_mesh;  ///< Built at first use, when the whole map stands.
};

}  // namespace Engine
