/*
 * Cuts the part of a receiver mesh that lies in a decal's box into a mesh of its own, in two ways.
 * MeshDecalBuilder runs a fixed chain of stages over shared parallel arrays: it clips triangles to
 * the box, welds them, and then works out texture coordinates, fading and colour per vertex.
 * DecalBuilderJob is coarser: it keeps whole triangles, folds those that miss the box and spreads
 * the work over threads. BuildJobMesh wraps that job and hands back its result.
 */
#include "engine/render/decals/decal_builder.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <unordered_map>

#include "engine/assets/fields.h"

namespace Engine::Decals {

namespace {

constexpr float kWeldTolerance = 0.0001f;

struct IVec3Hash {
    size_t operator()(IVec3 v) const { return static_cast<std::uint32_t>(MeshComponent::Hash(v)); }
};

}  // namespace

void FalloffSettings::Describe(Fields& fields) {
    fields.Optional("falloffByHeight", falloffByHeight);
    fields.Optional("heightFalloffCurve", heightFalloffCurve);
    fields.Optional("falloffByAngle", falloffByAngle);
    fields.Optional("angleFalloffCurve", angleFalloffCurve);
    fields.Optional("falloffOnOpenEdges", falloffOnOpenEdges);
}

// The factors multiply, so one at zero hides the vertex, and 0.5 by angle with 0.5 by height
// leaves 0.25. Height is taken without its sign, so both halves of the box fade alike.
float FalloffSettings::ApplyFalloff(Vec3 position, Vec3 normal, bool isBorder) const {
    float factor = isBorder && falloffOnOpenEdges ? 0.0f : 1.0f;
    if (falloffByAngle) factor *= std::clamp(angleFalloffCurve.Evaluate(AngleBetween(normal, Vec3(0, 1, 0))), 0.0f, 1.0f);
    if (falloffByHeight) factor *= std::clamp(heightFalloffCurve.Evaluate(std::abs(position.y)), 0.0f, 1.0f);
    return factor;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const double root = std::sqrt(double(glm::dot(a, a)) * double(glm::dot(b, b)));
    if (root < 1e-15) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    return static_cast<float>(glm::degrees(std::acos(std::clamp(double(glm::dot(a, b)) / root, -1.0, 1.0))));
}

// Only a reference to the mesh is kept, so the mesh must outlive the builder. The reserved sizes
// are a first guess; clipped polygons may need more.
MeshDecalBuilder::MeshDecalBuilder(const MeshData& mesh) : m_originMesh(mesh) {
    vertices.reserve(mesh.indices.size());
    normals.reserve(mesh.indices.size());
    indices.reserve(mesh.indices.size());
}

// The crop appends to the arrays, so call Clear before using a builder again, or the earlier
// triangles stay in the new mesh.
std::optional<MeshData> MeshDecalBuilder::CreateMesh(bool boundsByMesh) {
    ProcessMesh();
    if (indices.empty()) return std::nullopt;
    MeshData mesh;
    mesh.positions = vertices;
    // The flag chooses only the normals handed out; pushing and fading use the smooth ones either
    // way.
    mesh.normals = isSmoothNormals ? smoothNormals : normals;
    // The third texture component carries the falloff.
    for (Vec3 uv : uvsAndFalloffs) mesh.uvs[0].emplace_back(uv, 0);
    mesh.colors = colors;
    mesh.indices.assign(indices.begin(), indices.end());
    mesh.RecalculateTangents();
    // The engine takes a mesh's box from its positions; a box wider than the triangles buys nothing here.
    (void)boundsByMesh;
    return mesh;
}

void MeshDecalBuilder::Clear() {
    vertices.clear();
    normals.clear();
    smoothNormals.clear();
    uvsAndFalloffs.clear();
    colors.clear();
    indices.clear();
    border.clear();
}

// The order matters. Welding renumbers vertices, so it precedes everything stored per vertex.
// Smooth normals must exist before the push and the falloffs use them. Texture coordinates are
// taken before the push moves the vertices, and they set the falloff to 1, which ApplyFalloffs
// then overwrites. Borders must be marked before the falloffs read them, and triangles can be
// judged invisible only after that.
void MeshDecalBuilder::ProcessMesh() {
    CropMeshByBounds(bounds, angleThreshold);
    MeshDecalUtility::Weld(vertices, normals, indices, kWeldTolerance);
    CalculateSmoothNormals();
    GenerateTexCoords(bounds, rect);
    PushByNormals(pushDistance);
    MarkMeshBorders(falloffSettings.falloffOnOpenEdges);
    ApplyFalloffs(falloffSettings);
    RemoveInvisibleTriangles();
    ApplyColor(color);
}

void MeshDecalBuilder::CropMeshByBounds(const Bounds& box, float threshold) {
    const Vec3 c = box.center;
    const Vec3 e = box.extents;
    // The normals point out of the box, because ClipPolygon keeps the side behind each plane.
    const Plane planes[6] = {
        Plane::FromPoint({1, 0, 0}, c + Vec3(e.x, 0, 0)), Plane::FromPoint({-1, 0, 0}, c - Vec3(e.x, 0, 0)),
        Plane::FromPoint({0, 1, 0}, c + Vec3(0, e.y, 0)), Plane::FromPoint({0, -1, 0}, c - Vec3(0, e.y, 0)),
        Plane::FromPoint({0, 0, 1}, c + Vec3(0, 0, e.z)), Plane::FromPoint({0, 0, -1}, c - Vec3(0, 0, e.z)),
    };
    const AABB aabb(box);
    const auto& positions = m_originMesh.positions;
    const auto& meshNormals = m_originMesh.normals;
    // A mesh with no normals, or too few, gets straight up for the rest.
    auto normalOf = [&](std::uint32_t i) { return i < meshNormals.size() ? meshNormals[i] : Vec3(0, 1, 0); };
    for (size_t i = 0; i + 2 < m_originMesh.indices.size(); i += 3) {
        const std::uint32_t i0 = m_originMesh.indices[i], i1 = m_originMesh.indices[i + 1], i2 = m_originMesh.indices[i + 2];
        const Vec3 p0 = positions[i0], p1 = positions[i1], p2 = positions[i2];
        // A cheap test on the triangle's own box. A slanted triangle can pass it and still miss
        // the decal; the clipping below then leaves nothing of it.
        if (aabb.IsTrisOutside(p0, p1, p2)) continue;
        // The face normal comes from the winding, not from the stored normals. At a threshold of
        // 120 a wall (90) stays and a ceiling (180) goes. A triangle without area measures 0 and
        // stays.
        if (AngleBetween(glm::cross(p1 - p0, p2 - p0), Vec3(0, 1, 0)) > threshold) continue;
        MeshDecalPolygon polygon(p0, p1, p2, normalOf(i0), normalOf(i1), normalOf(i2));
        if (aabb.IsTrisInside(p0, p1, p2)) {
            AddPolygon(polygon);
            continue;
        }
        // Each plane cuts what the one before it left, and the first to leave nothing ends the
        // loop, so the optional is never empty when read.
        std::optional<MeshDecalPolygon> clipped = std::move(polygon);
        for (const Plane& plane : planes) {
            clipped = MeshDecalPolygon::ClipPolygon(*clipped, plane);
            if (!clipped) break;
        }
        if (clipped) AddPolygon(*clipped);
    }
}

// Splits the polygon into a fan around its first corner, which works because it is convex. Five
// corners give (0,1,2), (0,2,3) and (0,3,4). Inner corners are added twice, and Weld joins them
// again.
void MeshDecalBuilder::AddPolygon(const MeshDecalPolygon& poly) {
    const int first = AddVertex(poly.vertices[0], poly.normals[0]);
    for (size_t k = 1; k + 1 < poly.vertices.size(); ++k) {
        const int a = AddVertex(poly.vertices[k], poly.normals[k]);
        const int b = AddVertex(poly.vertices[k + 1], poly.normals[k + 1]);
        indices.insert(indices.end(), {first, a, b});
    }
}

int MeshDecalBuilder::AddVertex(Vec3 vertex, Vec3 normal) {
    vertices.push_back(vertex);
    normals.push_back(normal);
    return static_cast<int>(vertices.size()) - 1;
}

// Averages the normals of vertices that share a place. After the weld these are the ones kept
// apart by differing normals, as along a hard edge. Each counts once, whatever the size of its
// triangles.
void MeshDecalBuilder::CalculateSmoothNormals() {
    smoothNormals = normals;
    std::unordered_map<IVec3, std::vector<int>, IVec3Hash> groups(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) groups[GetVertexKey(vertices[i], kWeldTolerance)].push_back(static_cast<int>(i));
    for (const auto& [key, members] : groups) {
        if (members.size() < 2) continue;
        Vec3 sum(0);
        for (int member : members) sum += normals[member];
        const float length = glm::length(sum);
        // Opposite normals cancel out; the zero vector then leaves these vertices where they are
        // in the push.
        const Vec3 smooth = length > 0.00001f ? sum / length : Vec3(0);
        for (int member : members) smoothNormals[member] = smooth;
    }
}

// Rounds a position to a grid cell: with a tolerance of 0.0001, both 0.12338 and 0.12344 give
// 1234.
IVec3 MeshDecalBuilder::GetVertexKey(Vec3 vertex, float deltaMax) {
    const float scale = std::nearbyint(1.0f / deltaMax);
    return {static_cast<int>(std::nearbyint(vertex.x * scale)), static_cast<int>(std::nearbyint(vertex.y * scale)),
            static_cast<int>(std::nearbyint(vertex.z * scale))};
}

// Expects positions in the decal's space, where the box runs from -1 to 1 in x and z. With a
// region x of 0.5 and width of 0.5, a vertex at x = 0 gets 0.5 + 0.5 * 0.5 = 0.75.
void MeshDecalBuilder::GenerateTexCoords(const Bounds&, Vec4 region) {
    uvsAndFalloffs.clear();
    for (Vec3 vertex : vertices) {
        uvsAndFalloffs.emplace_back(region.x + region.z * (vertex.x * 0.5f + 0.5f),
                                    region.y + region.w * (vertex.z * 0.5f + 0.5f), 1);
    }
}

// Vertices split at a hard edge share one smooth normal and so move together; with their own
// normals they would part and open a crack.
void MeshDecalBuilder::PushByNormals(float distance) {
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] += smoothNormals[i] * distance;
}

void MeshDecalBuilder::MarkMeshBorders(bool markBorders) {
    // Sized even when nothing is marked, because ApplyFalloffs reads an entry for every vertex.
    border.assign(vertices.size(), false);
    if (!markBorders) return;
    openEdges = MeshDecalUtility::GetOpenEdges(vertices, indices);
    MeshDecalUtility::GetBorderVertices(vertices, openEdges, border);
}

void MeshDecalBuilder::ApplyFalloffs(const FalloffSettings& settings) {
    for (size_t i = 0; i < vertices.size(); ++i)
        uvsAndFalloffs[i].z = settings.ApplyFalloff(vertices[i], smoothNormals[i], border[i]);
}

// A triangle goes only when all three corners are invisible, since one visible corner still fades
// across it. Vertices stay in place, so the other indices and arrays remain valid. With falloff by
// height alone nothing is removed.
void MeshDecalBuilder::RemoveInvisibleTriangles() {
    if (!falloffSettings.falloffOnOpenEdges && !falloffSettings.falloffByAngle) return;
    // Runs from the last triangle to the first, so that an erase shifts only triangles already
    // looked at.
    for (size_t t = indices.size() / 3; t-- > 0;) {
        const size_t i = t * 3;
        if (uvsAndFalloffs[indices[i]].z < 0.001f && uvsAndFalloffs[indices[i + 1]].z < 0.001f &&
            uvsAndFalloffs[indices[i + 2]].z < 0.001f) {
            indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(i), indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
    }
}

void MeshDecalBuilder::ApplyColor(Color tint) {
    colors.assign(vertices.size(), tint);
}

// The method is const, yet it writes through the pointers into the caller's vectors. Texture
// coordinates come first, while the corners still hold their own indices.
void DecalBuilderJob::Execute(int triangle) const {
    const size_t i = static_cast<size_t>(triangle) * 3;
    std::uint32_t* corners = indices->data() + i;
    for (int k = 0; k < 3; ++k) {
        const Vec3 p = (*vertices)[corners[k]];
        (*uvs)[corners[k]] = Vec2(p.x, p.z);
    }
    const Vec3 p0 = (*vertices)[corners[0]], p1 = (*vertices)[corners[1]], p2 = (*vertices)[corners[2]];
    // Three equal indices make a triangle without area. The list keeps its length, so no triangle
    // moves while other threads work on theirs.
    if (meshAABB.IsTrisOutside(p0, p1, p2)) corners[0] = corners[1] = corners[2] = 0;
}

void DecalBuilderJob::Execute() const {
    // This form reads bounds and the one above reads meshAABB, so both must describe the same box
    // to give the same result.
    const AABB box(bounds);
    for (size_t i = 0; i + 2 < indices->size(); i += 3) {
        std::uint32_t* corners = indices->data() + i;
        for (int k = 0; k < 3; ++k) (*uvs)[corners[k]] = Vec2((*vertices)[corners[k]].x, (*vertices)[corners[k]].z);
        if (box.IsTrisOutside((*vertices)[corners[0]], (*vertices)[corners[1]], (*vertices)[corners[2]])) {
            corners[0] = corners[1] = corners[2] = 0;
        }
    }
}

void DecalBuilderJob::Schedule(int batchSize) const {
    const int triangles = static_cast<int>(indices->size() / 3);
    // Rounds up: 100 triangles in batches of 32 make 4 batches, the last with 4 triangles. The
    // batch size must be above 0.
    const int batches = (triangles + batchSize - 1) / batchSize;
    // hardware_concurrency may return 0, hence the lower limit of 1. The inner max keeps the upper
    // limit from falling below it when there are no batches.
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(1, batches));
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([this, w, workers, batches, batchSize, triangles] {
            // Worker w takes every workers-th batch: with 3 workers and 4 batches, worker 0 takes
            // 0 and 3.
            for (int batch = w; batch < batches; batch += workers) {
                for (int t = batch * batchSize; t < std::min(triangles, (batch + 1) * batchSize); ++t) Execute(t);
            }
        });
    }
    // The threads use this job and the caller's vectors, so they must end before it returns.
    for (auto& thread : threads) thread.join();
}

MeshData BuildJobMesh(const MeshData& merged, const Bounds& box, Vec4 rect, float angleThreshold, float pushDistance,
                      Color color) {
    std::vector<Vec3> vertices = merged.positions;
    // A copy, because the job overwrites indices and the merged mesh must stay as it was.
    std::vector<std::uint32_t> triangles = merged.indices;
    std::vector<Vec2> uvs(vertices.size(), Vec2(0));
    const DecalBuilderJob job{.vertices = &vertices,
                              .indices = &triangles,
                              .uvs = &uvs,
                              .bounds = box,
                              .meshAABB = AABB(box),
                              .rect = rect,
                              .angleThreshold = angleThreshold,
                              .pushDistance = pushDistance,
                              .color = color};
    // Returns only when all batches are done, so the vectors can be moved out below.
    job.Schedule(32);
    MeshData mesh;
    mesh.positions = std::move(vertices);
    // Indices stay 32-bit: a merged receiver mesh easily passes 65,535 vertices.
    mesh.indices = std::move(triangles);
    for (Vec2 uv : uvs) mesh.uvs[0].emplace_back(uv, 0, 0);
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    return mesh;
}

}  // namespace Engine::Decals
