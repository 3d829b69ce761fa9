#pragma once

#include <optional>
#include <vector>

#include "engine/render/decals/mesh_decal.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Engine::Decals {

/// The ground in a box, merged into one world mesh, with a centre and a reach for each triangle for quick queries by place.
class PseudoMeshData {
public:
    PseudoMeshData() = default;
    explicit PseudoMeshData(const MeshData& mesh);

    MeshData BuildMesh() const;
    /// The indices of the triangles within `radius` of a point, on the ground plane: heights are ignored.
    std::vector<int> FindIndicesInRadius(Vec3 position, float radius) const;

    static bool IsTrisInsideSphere(Vec3 originCenter, float originRadius, Vec3 trisCenter, float trisRadius);
    /// The point in the triangle's plane at the same distance from its three corners, and that distance.
    static void CalculateCircumscribedCircle(Vec3 p0, Vec3 p1, Vec3 p2, Vec3& pos, float& radius);
    /// Where the ray's line crosses the plane, ahead of its origin or behind it; its origin when it runs along the plane.
    static Vec3 GetIntersection(const Plane& plane, const Ray& ray);
    /// Heron's formula; `perimetr` is the whole perimeter.
    static float Square(float l0, float l1, float l2, float perimetr);
    static float Radius(float square, float sideLen1, float sideLen2, float sideLen3);

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<int> indices;
    std::vector<float> radiuses;
    std::vector<Vec3> centers;
};

/// One triangle: its corners' indices, its centre, and the largest distance from there to a corner.
struct TrisData {
    TrisData(Vec3 v0, Vec3 v1, Vec3 v2, int ind0, int ind1, int ind2);
    /// Nothing without a mesh or when its indices are not a list of triangles.
    static std::optional<std::vector<TrisData>> GetFromMesh(const Mesh* mesh);

    int ind0, ind1, ind2;
    Vec3 center;
    float size;  ///< Metres: the longest distance from the centre to a corner.
};

/// A tool for map authors: gathers the ground meshes in its box, merges and crops them, and prepares them for queries.
class PseudoMeshGenerator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The box centred on the object, as large as its scale.
    Bounds AABB() const;
    /// While the map is edited: generates again after a move, or when asked to. In play it returns at once.
    void EditorUpdate(bool isPlaying);
    void GeneratorUpdate();
    std::vector<MeshRenderer*> GetAffectedMeshFilters() const;
    /// The renderers of detail levels that `lodsMode` leaves out; the engine's meshes carry their own coarse versions, so none.
    std::vector<MeshRenderer*> GetExcludedMeshFiltersByLods() const { return {}; }
    static std::optional<MeshData> CombineMeshFilters(const std::vector<MeshRenderer*>& filters);
    /// Keeps the triangles whose own box touches `bounds`.
    static void CropMeshByBounds(MeshData& mesh, const Bounds& bounds);
    static bool IsLayerMaskContains(LayerMask layermask, int layer) { return layermask.Contains(layer); }
    void SceneHierarchyChanged() { m_needUpdate = true; }

    const std::optional<MeshData>& CombinedMesh() const { return m_combinedMesh; }
    const std::optional<PseudoMeshData>& MeshData() const { return m_meshData; }
    bool NeedUpdate() const { return m_needUpdate; }

    LayerMask layerMask;
    bool onlyStaticObjects = true;
    LodsMode lodsMode = LodsMode::UseFirst;

private:
    std::optional<Engine::MeshData> m_combinedMesh;
    std::optional<PseudoMeshData> m_meshData;
    bool m_needUpdate = true;
    std::optional<std::pair<Vec3, Quat>> m_lastPose;
};

}  // namespace Engine::Decals
