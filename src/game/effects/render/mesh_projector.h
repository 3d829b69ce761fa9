#pragma once

#include "engine/core/curve.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Collider;
class LodGroup;
class MeshRenderer;
class Physics;
struct LodLevel;
}  // namespace Engine

namespace Orv {

/// Lays a scenery mesh (a road piece, tyre tracks, a fence) onto what lies below it, vertex by vertex along its down axis.
class MeshProjector final : public Component {
public:
    NESTED_ENUM(InfluenceMap, None, Position, Color, UV1, UV2, UV3, UV4);
    NESTED_ENUM(InfluenceChannel, X, Y, Z, W);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Works out the laid-down positions and normals, and shows them in place of the mesh's own.
    void DeformMesh();
    /// The mesh's bounds follow the laid-down shape, which is worked out first when the level has not been laid yet.
    void UpdateBounds();
    /// Every projector of the loaded scenes lays its mesh down again.
    static void UpdateAllProjectors();
    /// The same, for tools; nothing in the game calls it.
    void OverAllUpdate() { UpdateAllProjectors(); }
    void IgnoreChildrenColliders();

    float projectionDistance() const { return m_projectionFarDistance + m_projectionRearDistance; }
    /// The object's down axis; zero when its scale squeezes it to nothing.
    Vec3 projectionDirection() const;
    Bounds deformedBounds() const;
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_sharedMesh; }
    const std::shared_ptr<Mesh>& deformedMesh() const { return m_deformedMesh; }
    bool influenceMapIssue() const { return m_influenceMapIssue; }

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void Bind();
    std::optional<std::vector<Vec4>> WeightSources(const MeshData& data) const;

    LayerMask m_layerMask = LayerMask::All();
    std::vector<Handle<Collider>> m_ignoredColliders;
    InfluenceMap m_influenceMap = InfluenceMap::None;
    InfluenceChannel m_influenceChannel = InfluenceChannel::Y;
    Curve m_influenceCurve{{.time = 0, .value = 0, .inSlope = 1, .outSlope = 2},
                           {.time = 1, .value = 1, .inSlope = 0, .outSlope = 0}};
    bool m_invertInfluenceMap = false;
    float m_projectionRearDistance = 1;  ///< Metres behind the vertex where each ray starts.
    float m_projectionFarDistance = 2;   ///< Metres beyond it that the ray reaches.
    float m_offset = 0.01f;              ///< Metres above what it lies on.
    float m_normalsInfluence = 1;        ///< 0 to 1: how far the normals turn toward those below.
    bool m_showOriginalGizmo = false;    ///< Editor display of the mesh before it was laid; the game draws none.
    bool m_showBoundsGizmo = false;      ///< Editor display of the laid-down bounds; the game draws none.
    bool m_influenceMapIssue = false;
    Handle<MeshRenderer> m_renderer;
    std::shared_ptr<Mesh> m_sharedMesh;
    std::shared_ptr<Mesh> m_deformedMesh;
    Physics* m_physics = nullptr;
};

/// Keeps the bounds of every projector under a level-of-detail group, and the group's own, fitted to the laid-down shapes.
class MeshProjectorLODGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The group on this object, if any.
    LodGroup* lodGroup() const;
    const std::vector<LodLevel>& lods() const;
    /// Each projector on the renderers of the levels once, in level and renderer order.
    std::vector<MeshProjector*> meshProjectors() const;
    /// Fits each projector's bounds, then the group's.
    void UpdateLODs();
    /// Every projector of the loaded scenes lays its mesh down again; nothing in the game calls it.
    static void UpdateAllProjectors() { MeshProjector::UpdateAllProjectors(); }

private:
    void OnSwitchedOn() override { UpdateLODs(); }

    bool m_showBoundsGizmo = false;  ///< Editor display of each projector's bounds; the game draws none.
};

}  // namespace Orv
