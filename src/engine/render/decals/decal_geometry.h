#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace Engine::Decals {

/// A box given by its corners.
struct AABB {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    AABB() = default;
    explicit AABB(const Bounds& box) : min(box.Min()), max(box.Max()) {}
    /// Around the points; the zero box when there are none.
    explicit AABB(const std::vector<Vec3>& points);
    AABB(Vec3 p0, Vec3 p1, Vec3 p2);

    /// Touching counts.
    bool Intersect(const AABB& other) const;
    /// Strictly inside on every axis.
    bool IsPointInside(Vec3 point) const;
    bool IsTrisInside(Vec3 p0, Vec3 p1, Vec3 p2) const;
    bool IsTrisOutside(Vec3 p0, Vec3 p1, Vec3 p2) const;
};

using IVec3 = glm::ivec3;
using IVec2 = glm::ivec2;

/// What edges and vertices share: a tolerance for comparing positions, set by the last weld.
class MeshComponent {
public:
    static inline float DeltaMax = 0.0001f;  ///< Metres: the tolerance.

    static bool CompareVector3(Vec3 v0, Vec3 v1);
    /// Tenths of a millimetre, rounded half to even.
    static IVec3 ConvertToComparableVector(Vec3 v);
    static std::int32_t Hash(IVec3 v);
};

/// Two positions; equal whichever way round.
struct Edge : MeshComponent {
    Vec3 pos0{0, 0, 0};  ///< Metres.
    Vec3 pos1{0, 0, 0};  ///< Metres.

    Edge(Vec3 a, Vec3 b) : pos0(a), pos1(b) {}
    bool operator==(const Edge& other) const;
    std::int32_t HashCode() const;
};

/// A position with its normal; equal when the positions are.
struct Vertex : MeshComponent {
    Vec3 position{0, 0, 0};  ///< Metres.
    Vec3 normal{0, 1, 0};

    explicit Vertex(Vec3 pos) : position(pos) {}
    Vertex(Vec3 pos, Vec3 n) : position(pos), normal(n) {}
    bool operator==(const Vertex& other) const;
    std::int32_t HashCode() const;
};

/// Hashes a mesh component by its own `HashCode`.
template <class T>
struct ComponentHash {
    size_t operator()(const T& value) const { return static_cast<std::uint32_t>(value.HashCode()); }
};

/// Hashes a grid cell.
struct IVec2Hash {
    size_t operator()(IVec2 v) const { return std::hash<std::int64_t>()((std::int64_t(v.x) << 32) ^ std::uint32_t(v.y)); }
};

/// A convex polygon, a normal at each corner, in winding order.
struct MeshDecalPolygon {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;

    MeshDecalPolygon();
    MeshDecalPolygon(Vec3 v0, Vec3 v1, Vec3 v2, Vec3 n0, Vec3 n1, Vec3 n2);

    /// Keeps what lies on the side the normal points away from. Nothing when no corner is there; the same polygon when all are.
    static std::optional<MeshDecalPolygon> ClipPolygon(const MeshDecalPolygon& polygon, const Plane& plane);
    static Vec3 LineCast(const Plane& plane, Vec3 a, Vec3 b);
    static Vec3 RoundVector(Vec3 vec, float delta);
};

namespace MeshDecalUtility {

/// Merges vertices equal in place and normal within `deltaMax`, numbered by first occurrence.
void Weld(std::vector<Vec3>& vertices, std::vector<Vec3>& normals, std::vector<int>& indices, float deltaMax);
/// The edges that only one triangle uses, as (smaller, larger) index, in order of first occurrence.
std::vector<IVec2> CalculateNativeEdgeIndices(const std::vector<int>& triangles);
/// Boundary edges by place, so that a seam between split vertices is no border.
std::vector<Edge> GetOpenEdges(const std::vector<Vec3>& vertices, const std::vector<int>& indices);
/// Flags each vertex that lies at an end of an open edge; never clears a flag.
void GetBorderVertices(const std::vector<Vec3>& vertices, const std::vector<Edge>& openEdges, std::vector<bool>& borders);

/// Counts a key: 0 the first time, one more each time after.
template <class Map, class Key>
void AddToDictionary(Map& edges, const Key& key) {
    auto [place, isNew] = edges.try_emplace(key, 0);
    if (!isNew) ++place->second;
}

/// A flat outline in the local XZ square from -1 to 1, placed by `matrix` and `offset`. Without an outline, the unit quad.
MeshData BuildMeshFromSprite(const MeshData* sprite, Vec4 rect, const Mat4& matrix, Vec3 offset);
MeshData GetQuadMesh();
/// The outline of a rectangular sprite as `BuildMeshFromSprite` reads it: its corners at the rectangle's texture coordinates
/// (x, y, width, height), wound as a sprite faces.
MeshData GetRectOutline(Vec4 rect);

}  // namespace MeshDecalUtility

}  // namespace Engine::Decals
