#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/render/decals/decal_geometry.h"

namespace Engine {
class Fields;
}

namespace Engine::Decals {

/// How a decal fades: towards the top and bottom of its box, on steep faces and at its open edges.
struct FalloffSettings {
    bool falloffByHeight = true;
    Curve heightFalloffCurve = Curve::Linear(0, 1, 1, 0);
    bool falloffByAngle = false;
    Curve angleFalloffCurve = Curve::EaseInOut(0, 1, 180, 0);
    bool falloffOnOpenEdges = false;

    bool FalloffByHeight() const { return falloffByHeight; }
    bool FalloffByAngle() const { return falloffByAngle; }
    bool FalloffOnOpenEdges() const { return falloffOnOpenEdges; }

    void Describe(Fields& fields);
    /// The factor, 0 to 1, of a vertex at `position` facing `normal`.
    float ApplyFalloff(Vec3 position, Vec3 normal, bool isBorder) const;
};

/// The angle in degrees, 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// Turns the receiver triangles under a decal, in the decal's space, into a mesh lying on them.
class MeshDecalBuilder {
public:
    explicit MeshDecalBuilder(const MeshData& mesh);

    /// Nothing when no triangle is left.
    std::optional<MeshData> CreateMesh(bool boundsByMesh);
    void Clear();
    void ProcessMesh();

    void CropMeshByBounds(const Bounds& bounds, float angleThreshold);
    void AddPolygon(const MeshDecalPolygon& poly);
    int AddVertex(Vec3 vertex, Vec3 normal);
    void CalculateSmoothNormals();
    static IVec3 GetVertexKey(Vec3 vertex, float deltaMax);
    void GenerateTexCoords(const Bounds& bounds, Vec4 rect);
    void PushByNormals(float pushDistance);
    void MarkMeshBorders(bool markBorders);
    void ApplyFalloffs(const FalloffSettings& falloffSettings);
    void RemoveInvisibleTriangles();
    void ApplyColor(Color color);

    Bounds bounds;
    float angleThreshold = 120;  ///< Degrees between a triangle's normal and the decal's direction above which it is left out.
    Vec4 rect{0, 0, 1, 1};       ///< x, y, width, height in texture units.
    Color color{1, 1, 1, 1};
    float pushDistance = 0.001f;  ///< Metres along the normals, so that the decal lies above its surface.
    bool isSmoothNormals = false;
    FalloffSettings falloffSettings;
    std::vector<Edge> openEdges;

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec3> smoothNormals;
    std::vector<Vec3> uvsAndFalloffs;
    std::vector<Color> colors;
    std::vector<int> indices;
    std::vector<bool> border;

private:
    const MeshData& m_originMesh;
};

/// Keeps the triangles that touch the decal's box and gives each vertex its local (x, z), spread over worker threads.
struct DecalBuilderJob {
    const std::vector<Vec3>* vertices = nullptr;
    std::vector<std::uint32_t>* indices = nullptr;
    std::vector<Vec2>* uvs = nullptr;
    Bounds bounds;
    AABB meshAABB;
    Vec4 rect{0, 0, 1, 1};
    float angleThreshold = 0;  ///< Degrees between a triangle's normal and the decal's direction above which it is left out.
    float pushDistance = 0;    ///< Metres along the normals.
    Color color{1, 1, 1, 1};

    void Execute(int triangle) const;
    /// Every triangle in one call, tested against `bounds`.
    void Execute() const;
    /// In batches of `batchSize` triangles, waiting for the last.
    void Schedule(int batchSize) const;
};

/// The mesh of the job variant: every vertex, the triangles that miss the box folded to nothing, 32-bit indices.
MeshData BuildJobMesh(const MeshData& merged, const Bounds& box, Vec4 rect, float angleThreshold, float pushDistance,
                      Color color);

}  // namespace Engine::Decals
