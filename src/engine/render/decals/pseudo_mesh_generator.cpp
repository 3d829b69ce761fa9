/*
 * Merges the ground meshes that touch a box into one world-space mesh, drops the triangles outside
 * it and indexes the rest for searches by place. EditorUpdate decides when to run; GeneratorUpdate
 * then collects, combines, crops and indexes, in that order. PseudoMeshData keeps a centre and a
 * reach for each triangle, so that a search compares two circles instead of looking at corners.
 * The geometry helpers work only on the values passed to them.
 */
#include "engine/render/decals/pseudo_mesh_generator.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Engine::Decals {
namespace {

/// A triangle's corners by the index of its first.
std::array<Vec3, 3> Corners(const std::vector<Vec3>& points, const std::vector<int>& indices, size_t first) {
    return {points[indices[first]], points[indices[first + 1]], points[indices[first + 2]]};
}

float Reach(Vec3 center, const std::array<Vec3, 3>& corners) {
    return std::max({Length(corners[0] - center), Length(corners[1] - center), Length(corners[2] - center)});
}

}  // namespace

PseudoMeshData::PseudoMeshData(const Engine::MeshData& mesh) {
    if (mesh.positions.empty()) return;
    vertices = mesh.positions;
    normals = mesh.normals;
    for (const Vec4& uv : mesh.uvs[0]) uvs.emplace_back(uv.x, uv.y);
    indices.assign(mesh.indices.begin(), mesh.indices.end());
    // Triangle j has its centre and reach at j and its indices from 3j, which FindIndicesInRadius
    // relies on; a change to indices means working out the other two again.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const auto corners = Corners(vertices, indices, first);
        const Vec3 center = (corners[0] + corners[1] + corners[2]) / 3.0f;
        centers.push_back(center);
        radiuses.push_back(Reach(center, corners));
    }
}

MeshData PseudoMeshData::BuildMesh() const {
    Engine::MeshData mesh;
    mesh.positions = vertices;
    mesh.normals = normals;
    for (const Vec2& uv : uvs) mesh.uvs[0].emplace_back(uv, 0, 0);
    mesh.indices.assign(indices.begin(), indices.end());
    return mesh;
}

std::vector<int> PseudoMeshData::FindIndicesInRadius(Vec3 position, float radius) const {
    std::vector<int> found;
    found.reserve(100);
    for (size_t j = 0; j < centers.size(); ++j) {
        if (!IsTrisInsideSphere(position, radius, centers[j], radiuses[j])) continue;
        found.insert(found.end(), indices.begin() + static_cast<std::ptrdiff_t>(3 * j),
                     indices.begin() + static_cast<std::ptrdiff_t>(3 * j + 3));
    }
    return found;
}

bool PseudoMeshData::IsTrisInsideSphere(Vec3 originCenter, float originRadius, Vec3 trisCenter, float trisRadius) {
    const float dx = originCenter.x - trisCenter.x;
    const float dz = originCenter.z - trisCenter.z;
    const float reach = originRadius + trisRadius;
    // Touching counts: radius 2 at the origin finds a triangle centred at (3, 50, 0) with reach 1,
    // since 9 <= 9 and height is left out. Because circles are compared, a triangle lying just
    // outside may be found too.
    return dx * dx + dz * dz <= reach * reach;
}

Vec3 PseudoMeshData::GetIntersection(const Plane& plane, const Ray& ray) {
    const float along = Dot(plane.normal, ray.direction);
    if (std::abs(along) < 1e-8f) return ray.origin;
    // For the plane y = 0 and a ray pointing straight down, an origin at y = 3 gives a step of 3,
    // and one at y = -3 gives -3, back against the ray.
    return ray.GetPoint(-plane.SignedDistance(ray.origin) / along);
}

float PseudoMeshData::Square(float l0, float l1, float l2, float perimetr) {
    const float p = perimetr / 2;
    // Sides 3, 4 and 5 give p = 6 and the root of 6 * 3 * 2 * 1, which is 6.
    return std::sqrt(p * (p - l0) * (p - l1) * (p - l2));
}

float PseudoMeshData::Radius(float square, float sideLen1, float sideLen2, float sideLen3) {
    // For sides 3, 4 and 5 with area 6 this is 60 / 24 = 2.5. The area must be above zero, so the
    // corners may not lie on one line.
    return sideLen1 * sideLen2 * sideLen3 / (4 * square);
}

void PseudoMeshData::CalculateCircumscribedCircle(Vec3 p0, Vec3 p1, Vec3 p2, Vec3& pos, float& radius) {
    const Vec3 normal = Normalized(Cross(p1 - p0, p2 - p0));
    // The line through the middle of p0-p1, in the triangle's plane, square to that side...
    const Vec3 middle01 = (p0 + p1) * 0.5f;
    const Ray bisector{middle01, Normalized(Cross(normal, p1 - p0))};
    // ...meets the plane through the middle of p1-p2 that stands square to that side.
    const Plane across = Plane::FromPoint(Normalized(p2 - p1), (p1 + p2) * 0.5f);
    // With corners (0, 0, 0), (4, 0, 0) and (0, 0, 3), the bisector starts at (2, 0, 0), runs
    // along +z and meets the plane at (2, 0, 1.5), which is 2.5 from each corner.
    pos = GetIntersection(across, bisector);
    const float a = Length(p0 - p1), b = Length(p1 - p2), c = Length(p2 - p0);
    radius = Radius(Square(a, b, c, a + b + c), a, b, c);
}

// size is worked out from the center member, so center has to stay declared before it.
TrisData::TrisData(Vec3 v0, Vec3 v1, Vec3 v2, int ind0, int ind1, int ind2)
    : ind0(ind0), ind1(ind1), ind2(ind2), center((v0 + v1 + v2) / 3.0f), size(Reach(center, {v0, v1, v2})) {}

std::optional<std::vector<TrisData>> TrisData::GetFromMesh(const Mesh* mesh) {
    // A mesh with no indices passes this test and gives an empty list, not nullopt.
    if (!mesh || mesh->Data().indices.size() % 3 != 0) return std::nullopt;
    const Engine::MeshData& data = mesh->Data();
    std::vector<TrisData> triangles;
    for (size_t first = 0; first + 2 < data.indices.size(); first += 3) {
        const int a = static_cast<int>(data.indices[first]), b = static_cast<int>(data.indices[first + 1]),
                  c = static_cast<int>(data.indices[first + 2]);
        triangles.emplace_back(data.positions[a], data.positions[b], data.positions[c], a, b, c);
    }
    return triangles;
}

void PseudoMeshGenerator::Describe(Fields& fields) {
    fields.Optional("layerMask", layerMask);
    fields.Optional("onlyStaticObjects", onlyStaticObjects);
    fields.Optional("lodsMode", lodsMode);
}

Bounds PseudoMeshGenerator::AABB() const {
    return {Owner().Position(), Owner().LocalScale() * 0.5f};
}

void PseudoMeshGenerator::EditorUpdate(bool isPlaying) {
    if (isPlaying) return;
    const std::pair pose{Owner().Position(), Owner().Rotation()};
    if (m_lastPose && *m_lastPose != pose) {
        // AABB takes no account of rotation, so the object is turned back to agree with its box.
        Owner().SetRotation(Quat(1, 0, 0, 0));
        m_needUpdate = true;
    }
    // Read after the reset, so that turning back does not count as a move on the next call.
    m_lastPose = std::pair{Owner().Position(), Owner().Rotation()};
    // While no renderer is found there is no combined mesh, so each call tries again.
    if (!m_combinedMesh) m_needUpdate = true;
    if (m_needUpdate) GeneratorUpdate();
}

void PseudoMeshGenerator::GeneratorUpdate() {
    m_combinedMesh = CombineMeshFilters(GetAffectedMeshFilters());
    // Has to precede the indexing, because PseudoMeshData takes its own copy of the indices.
    if (m_combinedMesh) CropMeshByBounds(*m_combinedMesh, AABB());
    m_meshData = m_combinedMesh ? PseudoMeshData(*m_combinedMesh) : PseudoMeshData();
    m_needUpdate = false;
}

std::vector<MeshRenderer*> PseudoMeshGenerator::GetAffectedMeshFilters() const {
    const Bounds box = AABB();
    const auto excluded = GetExcludedMeshFiltersByLods();
    std::vector<MeshRenderer*> filters;
    for (const auto& renderer : GetWorld().FindComponents<MeshRenderer>()) {
        if (!renderer->mesh || !IsLayerMaskContains(layerMask, renderer->Owner().Layer())) continue;
        if (onlyStaticObjects && !renderer->IsStatic()) continue;
        if (!renderer->IsSwitchedOn() || !box.Intersects(renderer->WorldBounds())) continue;
        if (std::ranges::count(excluded, renderer.Get()) > 0) continue;
        filters.push_back(renderer.Get());
    }
    return filters;
}

std::optional<MeshData> PseudoMeshGenerator::CombineMeshFilters(const std::vector<MeshRenderer*>& filters) {
    if (filters.empty()) return std::nullopt;
    Engine::MeshData combined;
    for (MeshRenderer* filter : filters) {
        if (!filter->mesh) continue;
        const Engine::MeshData& data = filter->mesh->Data();
        Engine::MeshData plain;
        plain.positions = data.positions;
        plain.normals = data.normals;
        plain.uvs[0] = data.uvs[0];
        plain.indices = data.indices;
        combined.Append(plain, filter->Owner().LocalToWorld());
    }
    return combined;
}

void PseudoMeshGenerator::CropMeshByBounds(Engine::MeshData& mesh, const Bounds& bounds) {
    if (mesh.positions.empty()) return;
    std::vector<std::uint32_t> kept;
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        Bounds own{mesh.positions[mesh.indices[first]], Vec3(0)};
        own.Encapsulate(mesh.positions[mesh.indices[first + 1]]);
        own.Encapsulate(mesh.positions[mesh.indices[first + 2]]);
        // Positive on an axis where the boxes stand apart. With bounds from -5 to 5, a triangle
        // box of half-size 0.5 centred at 5.5 has a gap of 0 and stays; at 6 the gap is 0.5 and it
        // goes.
        const Vec3 gap = glm::abs(own.center - bounds.center) - (own.extents + bounds.extents);
        if (gap.x > 0 || gap.y > 0 || gap.z > 0) continue;
        kept.insert(kept.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(first),
                    mesh.indices.begin() + static_cast<std::ptrdiff_t>(first + 3));
    }
    // Only the indices shrink. The vertices stay in place, some of them now unused, so the kept
    // indices still point to the right ones.
    mesh.indices = std::move(kept);
}

}  // namespace Engine::Decals
