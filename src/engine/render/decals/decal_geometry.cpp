/*
 * Supplies the geometry under the mesh decals: box tests, clipping by a plane, welding, the search
 * for open edges, and flat meshes for sprites. Edge and Vertex compare with a tolerance and hash
 * by rounded position, which lets them serve as keys in the unordered containers. That tolerance
 * is a single static value which Weld sets and later comparisons read, so welding with another
 * value changes edge and border searches everywhere.
 */
#include "engine/render/decals/decal_geometry.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Engine::Decals {

namespace {

int RoundHalfEven(float value) {
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

AABB::AABB(const std::vector<Vec3>& points) {
    if (points.empty()) return;
    // Starts from a real point; starting from the zero box would stretch points at 5 and 7 into a
    // box from 0 to 7.
    min = max = points.front();
    for (const Vec3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
}

AABB::AABB(Vec3 p0, Vec3 p1, Vec3 p2) : min(glm::min(p0, glm::min(p1, p2))), max(glm::max(p0, glm::max(p1, p2))) {}

bool AABB::Intersect(const AABB& other) const {
    for (int axis = 0; axis < 3; ++axis) {
        // A gap on one axis is enough to keep two boxes apart.
        if (min[axis] > other.max[axis] || max[axis] < other.min[axis]) return false;
    }
    return true;
}

bool AABB::IsPointInside(Vec3 point) const {
    for (int axis = 0; axis < 3; ++axis) {
        // Written as a negated test so that a NaN coordinate counts as outside.
        if (!(min[axis] < point[axis] && point[axis] < max[axis])) return false;
    }
    return true;
}

bool AABB::IsTrisInside(Vec3 p0, Vec3 p1, Vec3 p2) const {
    return IsPointInside(p0) && IsPointInside(p1) && IsPointInside(p2);
}

bool AABB::IsTrisOutside(Vec3 p0, Vec3 p1, Vec3 p2) const {
    // Compares boxes, not the triangle itself: true is certain, while false means only that the
    // triangle may reach in.
    return !Intersect(AABB(p0, p1, p2));
}

bool MeshComponent::CompareVector3(Vec3 v0, Vec3 v1) {
    const Vec3 difference = glm::abs(v0 - v1);
    return difference.x <= DeltaMax && difference.y <= DeltaMax && difference.z <= DeltaMax;
}

IVec3 MeshComponent::ConvertToComparableVector(Vec3 v) {
    // The factor is fixed at the grid of a 0.0001 tolerance and does not follow DeltaMax.
    return {RoundHalfEven(v.x * 10000.0f), RoundHalfEven(v.y * 10000.0f), RoundHalfEven(v.z * 10000.0f)};
}

// Shifts y and z by different amounts so that the order of coordinates counts: (1,0,0) gives 1 and
// (0,1,0) gives 16. The left shifts are done unsigned, where lost high bits are harmless.
std::int32_t MeshComponent::Hash(IVec3 v) {
    const auto y = static_cast<std::uint32_t>(v.y);
    const auto z = static_cast<std::uint32_t>(v.z);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v.x) ^ (y << 4) ^ static_cast<std::uint32_t>(v.y >> 28) ^
                                     static_cast<std::uint32_t>(v.z >> 4) ^ (z << 28));
}

bool Edge::operator==(const Edge& other) const {
    return (CompareVector3(pos0, other.pos0) && CompareVector3(pos1, other.pos1)) ||
           (CompareVector3(pos0, other.pos1) && CompareVector3(pos1, other.pos0));
}

std::int32_t Edge::HashCode() const {
    // XOR gives the same result in either order, as it must, because an edge equals its reverse.
    return Hash(ConvertToComparableVector(pos0)) ^ Hash(ConvertToComparableVector(pos1));
}

// The normal counts too, so vertices at a hard edge stay separate. Those built from a position
// alone all carry the same upward normal and so compare by place.
bool Vertex::operator==(const Vertex& other) const {
    return CompareVector3(position, other.position) && CompareVector3(normal, other.normal);
}

std::int32_t Vertex::HashCode() const {
    // Without the factor, a position and normal with equal coordinates would cancel to 0. The
    // product is unsigned, so it may wrap.
    const auto scaled = static_cast<std::uint32_t>(Hash(ConvertToComparableVector(position))) * 397u;
    return static_cast<std::int32_t>(scaled ^ static_cast<std::uint32_t>(Hash(ConvertToComparableVector(normal))));
}

MeshDecalPolygon::MeshDecalPolygon() {
    vertices.reserve(9);
    normals.reserve(9);
}

MeshDecalPolygon::MeshDecalPolygon(Vec3 v0, Vec3 v1, Vec3 v2, Vec3 n0, Vec3 n1, Vec3 n2) : MeshDecalPolygon() {
    vertices = {v0, v1, v2};
    normals = {n0, n1, n2};
}

// Walks the edges in order, keeping inside corners and adding a point wherever an edge crosses the
// plane, so the winding survives. A triangle with one corner outside becomes a quad.
std::optional<MeshDecalPolygon> MeshDecalPolygon::ClipPolygon(const MeshDecalPolygon& polygon, const Plane& plane) {
    const size_t count = polygon.vertices.size();
    // A cut adds at most one corner to a convex polygon, so a triangle cut by six planes has at
    // most 3 + 6 = 9. Callers must not pass more.
    bool inside[9] = {};
    size_t insideCount = 0;
    for (size_t i = 0; i < count && i < 9; ++i) {
        // A corner on the plane counts as inside, so a triangle flush with the box is not cut.
        inside[i] = plane.SignedDistance(polygon.vertices[i]) <= 0;
        if (inside[i]) ++insideCount;
    }
    if (insideCount == 0) return std::nullopt;
    if (insideCount == count) return polygon;

    MeshDecalPolygon clipped;
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        const Vec3 v1 = polygon.vertices[i];
        const Vec3 v2 = polygon.vertices[next];
        const Vec3 n1 = polygon.normals[i];
        const Vec3 n2 = polygon.normals[next];
        if (inside[i]) {
            clipped.vertices.push_back(v1);
            clipped.normals.push_back(n1);
        }
        if (inside[i] != inside[next]) {
            const Vec3 point = LineCast(plane, v2, v1);
            // Measured from v2, as the blend below is. If v2 lies 3 outside and v1 lies 1 inside,
            // t is 0.75 and the normal takes three quarters of n1.
            const float t = std::min(1.0f, glm::length(point - v2) / glm::length(v1 - v2));
            clipped.vertices.push_back(point);
            clipped.normals.push_back(n2 + t * (n1 - n2));
        }
    }
    return clipped;
}

// The points must differ, or there is no direction to normalise. A line parallel to the plane
// gives back a.
Vec3 MeshDecalPolygon::LineCast(const Plane& plane, Vec3 a, Vec3 b) {
    const Ray ray{a, glm::normalize(b - a)};
    const float denominator = glm::dot(ray.direction, plane.normal);
    const float distance = std::abs(denominator) < 1e-12f ? 0.0f : -plane.SignedDistance(a) / denominator;
    return ray.GetPoint(distance);
}

Vec3 MeshDecalPolygon::RoundVector(Vec3 vec, float delta) {
    // Steps per unit: a delta of 0.01 gives 100, and 1.237 becomes 1.24.
    const float s = static_cast<float>(RoundHalfEven(1.0f / delta));
    return {std::nearbyint(vec.x * s) / s, std::nearbyint(vec.y * s) / s, std::nearbyint(vec.z * s) / s};
}

namespace MeshDecalUtility {

void Weld(std::vector<Vec3>& vertices, std::vector<Vec3>& normals, std::vector<int>& indices, float deltaMax) {
    // Set before the map is filled, because comparing its keys reads it.
    MeshComponent::DeltaMax = deltaMax;
    std::unordered_map<Vertex, int, ComponentHash<Vertex>> groups(vertices.size());
    std::vector<int> map(vertices.size());
    std::vector<Vec3> weldedVertices;
    std::vector<Vec3> weldedNormals;
    weldedVertices.reserve(vertices.size());
    weldedNormals.reserve(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 normal = i < normals.size() ? normals[i] : Vec3(0, 1, 0);
        // The number offered is the place the vertex will take if it is new; otherwise the earlier
        // number is kept. The first vertex of a group stands for it unchanged, without averaging.
        auto [place, isNew] = groups.try_emplace(Vertex(vertices[i], normal), static_cast<int>(weldedVertices.size()));
        if (isNew) {
            weldedVertices.push_back(vertices[i]);
            weldedNormals.push_back(normal);
        }
        map[i] = place->second;
    }
    // If vertex 2 equals vertex 0, the triangle (1, 2, 3) becomes (1, 0, 2).
    for (int& index : indices) index = map[index];
    vertices = std::move(weldedVertices);
    normals = std::move(weldedNormals);
}

std::vector<IVec2> CalculateNativeEdgeIndices(const std::vector<int>& triangles) {
    std::unordered_map<IVec2, int, IVec2Hash> counts(triangles.size());
    // Keeps the keys in the order they were met, since the map has no dependable order.
    std::vector<IVec2> order;
    auto count = [&](int a, int b) {
        const IVec2 key(a, b);
        if (!counts.contains(key)) order.push_back(key);
        AddToDictionary(counts, key);
    };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int corners[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
        // Sorted corners give an edge the same key from either triangle, whichever way it runs.
        std::sort(corners, corners + 3);
        count(corners[0], corners[1]);
        count(corners[0], corners[2]);
        count(corners[1], corners[2]);
    }
    std::vector<IVec2> open;
    for (const IVec2& key : order) {
        // Counts start at 0, so below 1 means used once. Triangles (0,1,2) and (2,1,3) share edge
        // (1,2), which reaches 1 and drops out; the other four stay.
        if (counts.at(key) < 1) open.push_back(key);
    }
    return open;
}

std::vector<Edge> GetOpenEdges(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
    std::unordered_map<Edge, int, ComponentHash<Edge>> counts;
    std::vector<Edge> order;
    // A second count, by place. An edge split by differing normals has two index pairs and looks
    // open twice; here both fall on one key and cancel.
    for (const IVec2& native : CalculateNativeEdgeIndices(indices)) {
        const Edge edge(vertices[native.x], vertices[native.y]);
        if (!counts.contains(edge)) order.push_back(edge);
        AddToDictionary(counts, edge);
    }
    std::vector<Edge> open;
    for (const Edge& edge : order) {
        if (counts.at(edge) < 1) open.push_back(edge);
    }
    return open;
}

void GetBorderVertices(const std::vector<Vec3>& vertices, const std::vector<Edge>& openEdges, std::vector<bool>& borders) {
    std::unordered_set<Vertex, ComponentHash<Vertex>> ends(openEdges.size() * 2);
    for (const Edge& edge : openEdges) {
        ends.insert(Vertex(edge.pos0));
        ends.insert(Vertex(edge.pos1));
    }
    for (size_t i = 0; i < vertices.size() && i < borders.size(); ++i) {
        // Compares by place, so every split vertex at that spot is flagged.
        if (ends.contains(Vertex(vertices[i]))) borders[i] = true;
    }
}

MeshData BuildMeshFromSprite(const MeshData* sprite, Vec4 rect, const Mat4& matrix, Vec3 offset) {
    if (!sprite) return GetQuadMesh();
    MeshData mesh;
    for (const Vec4& uv : sprite->uvs[0]) {
        // Maps the rectangle to -1 to 1: with x 0.5 and width 0.5, a coordinate of 0.75 gives 0.
        // Width and height must not be 0.
        const Vec3 local((uv.x - rect.x) / rect.z * 2 - 1, 0, (uv.y - rect.y) / rect.w * 2 - 1);
        // The offset is added after the matrix, so it is neither turned nor scaled.
        mesh.positions.push_back(Vec3(matrix * Vec4(local, 1)) + offset);
        mesh.uvs[0].emplace_back(uv.x, uv.y, 1, 0);
    }
    // Reversing the whole list also reverses each triangle, which turns its face: 0, 3, 2, 2, 1, 0
    // becomes 0, 1, 2, 2, 3, 0.
    mesh.indices.assign(sprite->indices.rbegin(), sprite->indices.rend());
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    return mesh;
}

MeshData GetQuadMesh() {
    MeshData mesh;
    mesh.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    mesh.uvs[0] = {{0, 0, 1, 0}, {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 0, 1, 0}};
    // Wound so that the cross product of the first two edges points along +y.
    mesh.indices = {0, 1, 2, 2, 3, 0};
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    return mesh;
}

// Leaves the positions empty, because BuildMeshFromSprite works them out from the texture
// coordinates.
MeshData GetRectOutline(Vec4 rect) {
    MeshData outline;
    const float right = rect.x + rect.z, top = rect.y + rect.w;
    outline.uvs[0] = {{rect.x, rect.y, 0, 0}, {rect.x, top, 0, 0}, {right, top, 0, 0}, {right, rect.y, 0, 0}};
    // Laid from the sprite, the triangles run backwards and so face up, as the unit quad's do.
    outline.indices = {0, 3, 2, 2, 1, 0};
    return outline;
}

}  // namespace MeshDecalUtility

}  // namespace Engine::Decals
