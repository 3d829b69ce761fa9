#include "game/effects/decals/pseudo_decal.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

/// The storage of the open map, found again once the last one has gone.
struct ReceiversInstance {
    Handle<DecalReceiversStorage> storage;
};

const PropertyId kPosition = "_Position";
const PropertyId kRadius = "_Radius";
const PropertyId kOpacity = "_Opacity";
constexpr std::uint32_t kNotCopied = std::numeric_limits<std::uint32_t>::max();
/// How far across the ground, in box half-widths from the centre, a mark's triangles reach. The material paints nothing beyond
/// one, but for the soft rim of a mark only a few pixels wide.
constexpr float kMarkReach = 1.5f;

/// A point of a kept triangle: how much of each of its three corners it is made of.
using MarkCorner = Vec3;

/// The part of a triangle, its corners at `world`, on the near side of the line at `line` across `axis` (0 for x, 2 for z)
/// whose side is `side` (+1 keeps what is above, -1 what is below).
std::vector<MarkCorner> CutMarkPolygon(const std::vector<MarkCorner>& polygon, const std::array<Vec3, 3>& world, int axis,
                                       float line, float side) {
    std::vector<MarkCorner> kept;
    const auto depth = [&](const MarkCorner& corner) {
        return ((world[0] * corner.x + world[1] * corner.y + world[2] * corner.z)[axis] - line) * side;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MarkCorner& from = polygon[i];
        const MarkCorner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depth(from);
        const float toDepth = depth(to);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// Which corner of its triangle a point is, or -1 for a point that the cuts made.
int WholeCorner(const MarkCorner& point) {
    for (int corner = 0; corner < 3; ++corner) {
        if (point[corner] == 1) return corner;
    }
    return -1;
}

/// Adds a vertex made of the triangle's corners `vertices` in the amounts `corner`, for every list that `data` has.
void AddMarkVertex(MeshData& kept, const MeshData& data, const std::array<std::uint32_t, 3>& vertices, const MarkCorner& corner) {
    const auto blend = [&](const auto& list) {
        return list[vertices[0]] * corner.x + list[vertices[1]] * corner.y + list[vertices[2]] * corner.z;
    };
    kept.positions.push_back(blend(data.positions));
    if (!data.normals.empty()) kept.normals.push_back(blend(data.normals));
    if (!data.colors.empty()) {
        const Color& a = data.colors[vertices[0]];
        const Color& b = data.colors[vertices[1]];
        const Color& c = data.colors[vertices[2]];
        kept.colors.push_back({a.r * corner.x + b.r * corner.y + c.r * corner.z, a.g * corner.x + b.g * corner.y + c.g * corner.z,
                               a.b * corner.x + b.b * corner.y + c.b * corner.z,
                               a.a * corner.x + b.a * corner.y + c.a * corner.z});
    }
    for (std::size_t channel = 0; channel < data.uvs.size(); ++channel) {
        if (!data.uvs[channel].empty()) kept.uvs[channel].push_back(blend(data.uvs[channel]));
    }
    if (!data.tangents.empty()) kept.tangents.push_back(blend(data.tangents));
    if (!data.bones.empty()) kept.bones.push_back(data.bones[vertices[0]]);
}

/// A mark being gathered from one receiver: its triangles so far, the receiver's mesh, and where each of the mesh's vertices
/// went in it.
struct MarkGathering {
    MeshData& kept;
    const MeshData& data;
    std::vector<std::uint32_t>& copies;
};

/// Adds a triangle of the receiver, its vertices `vertices` at `world`, whole, or with `reach` cut down to the ground near it.
void KeepMarkTriangle(const MarkGathering& mark, const std::array<std::uint32_t, 3>& vertices, const std::array<Vec3, 3>& world,
                      const Bounds* reach) {
    // A large face of the ground would otherwise bring all of itself in, and every pixel of it would be shaded for nothing: cut,
    // what lies well beyond the mark's circle is left out.
    std::vector<MarkCorner> polygon{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const int axis : {0, 2}) {
        if (!reach) break;
        const float across = reach->extents[axis] * kMarkReach;
        polygon = CutMarkPolygon(polygon, world, axis, reach->center[axis] - across, 1);
        polygon = CutMarkPolygon(polygon, world, axis, reach->center[axis] + across, -1);
    }
    if (polygon.size() < 3) return;
    std::vector<std::uint32_t> points;
    for (const MarkCorner& point : polygon) {
        const int whole = WholeCorner(point);
        if (whole < 0) {
            points.push_back(static_cast<std::uint32_t>(mark.kept.positions.size()));
            AddMarkVertex(mark.kept, mark.data, vertices, point);
            continue;
        }
        std::uint32_t& copy = mark.copies[vertices[whole]];
        if (copy == kNotCopied) {
            copy = static_cast<std::uint32_t>(mark.kept.positions.size());
            mark.kept.AddVertexOf(mark.data, vertices[whole]);
        }
        points.push_back(copy);
    }
    for (std::size_t i = 2; i < points.size(); ++i)
        mark.kept.indices.insert(mark.kept.indices.end(), {points[0], points[i - 1], points[i]});
}

}  // namespace

DecalReceiversStorage* DecalReceiversStorage::Instance(World& world) {
    auto& cached = world.Get<ReceiversInstance>().storage;
    if (!cached) cached = world.FindComponent<DecalReceiversStorage>();
    return cached.Get();
}

void DecalReceiversStorage::Describe(Fields& fields) {
    fields.Optional("layerMask", m_layerMask);
}

void DecalReceiversStorage::Prepare() {
    m_receivers.clear();
    for (const auto& renderer : Owner().GetScene().Top().GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->mesh && m_layerMask.Contains(renderer->Owner().Layer())) {
            m_receivers.push_back({renderer->mesh, renderer});
        }
    }
}

namespace DecalBuilder {

std::shared_ptr<Mesh> BuildMeshDecal(World& world, const Bounds& bounds, bool cutsFar) {
    DecalReceiversStorage* storage = DecalReceiversStorage::Instance(world);
    if (!storage) return nullptr;
    SelectAffectedReceivers(storage->Receivers(), bounds);
    return CombineReceivers(storage->Receivers(), bounds, cutsFar);
}

void SelectAffectedReceivers(std::vector<MeshReceiver>& receivers, const Bounds& bounds) {
    for (MeshReceiver& receiver : receivers) {
        receiver.Visible = receiver.IsValid() && receiver.renderer->WorldBounds().Intersects(bounds);
    }
}

std::shared_ptr<Mesh> CombineReceivers(const std::vector<MeshReceiver>& receivers, const Bounds& bounds, bool cutsFar) {
    const Planes planes = PlanesOf(bounds);
    MeshData merged;
    // A list that any receiver has is in the mark for all, as merging the receivers whole would give it.
    bool hasNormals = false, hasColors = false, hasTangents = false;
    std::array<bool, 4> hasUvs{};
    std::vector<std::uint32_t> copies;
    for (const MeshReceiver& receiver : receivers) {
        if (!receiver.Visible || !receiver.IsValid()) continue;
        const MeshData& data = receiver.sharedMesh->Data();
        if (data.positions.empty()) continue;
        hasNormals = hasNormals || !data.normals.empty();
        hasColors = hasColors || !data.colors.empty();
        hasTangents = hasTangents || !data.tangents.empty();
        for (std::size_t channel = 0; channel < hasUvs.size(); ++channel)
            hasUvs[channel] = hasUvs[channel] || !data.uvs[channel].empty();

        const Mat4& transform = receiver.renderer->Owner().LocalToWorld();
        const auto corner = [&](std::size_t index) { return Vec3(transform * Vec4(data.positions[data.indices[index]], 1)); };
        MeshData kept;
        kept.boneNames = data.boneNames;
        copies.assign(data.positions.size(), kNotCopied);
        for (std::size_t first = 0; first + 2 < data.indices.size(); first += 3) {
            const std::array<Vec3, 3> world{corner(first), corner(first + 1), corner(first + 2)};
            if (!IsTrisInside(world[0], world[1], world[2], planes)) continue;
            const std::array<std::uint32_t, 3> vertices{data.indices[first], data.indices[first + 1], data.indices[first + 2]};
            KeepMarkTriangle({.kept = kept, .data = data, .copies = copies}, vertices, world, cutsFar ? &bounds : nullptr);
        }
        merged.Append(kept, transform);
    }
    if (merged.indices.empty()) return nullptr;
    const std::size_t count = merged.positions.size();
    if (hasNormals) merged.normals.resize(count, Vec3(0, 1, 0));
    if (hasColors) merged.colors.resize(count, Color{1, 1, 1, 1});
    if (hasTangents) merged.tangents.resize(count, Vec4(1, 0, 0, 1));
    for (std::size_t channel = 0; channel < hasUvs.size(); ++channel) {
        if (hasUvs[channel]) merged.uvs[channel].resize(count, Vec4(0));
    }
    // Our meshes' indices are 32-bit whatever the count. Only the graphics card reads a mark, which is built anew when it moves.
    auto mesh = std::make_shared<Mesh>(std::move(merged));
    mesh->SetAssetName("PseudoDecalMesh (Procedural)");
    mesh->LetGoOfCopyWhenDrawn();
    return mesh;
}

Planes PlanesOf(const Bounds& bounds) {
    const Vec3 c = bounds.center;
    const Vec3 e = bounds.extents;
    return {{{{1, 0, 0}, e.x - c.x},
             {{-1, 0, 0}, c.x + e.x},
             {{0, 1, 0}, e.y - c.y},
             {{0, -1, 0}, c.y + e.y},
             {{0, 0, 1}, e.z - c.z},
             {{0, 0, -1}, c.z + e.z}}};
}

bool IsTrisInside(Vec3 vert0, Vec3 vert1, Vec3 vert2, std::span<const std::pair<Vec3, float>> planes) {
    for (const auto& [normal, distance] : planes) {
        const auto isInside = [&](Vec3 point) { return glm::dot(normal, point) + distance > 0; };
        if (!isInside(vert0) && !isInside(vert1) && !isInside(vert2)) return false;
    }
    return true;
}

}  // namespace DecalBuilder

void PseudoDecal::Describe(Fields& fields) {
    fields.Optional("radius", m_radius);
    fields.Optional("sharedMaterial", m_sharedMaterial);
}

void PseudoDecal::Inject(Container& services) {
    m_world = &services.Get<World>();
    m_renderer = &m_world->Get<RenderSystem>();
}

Bounds PseudoDecal::GetBounds() const {
    return {Owner().Position(), Vec3(m_radius)};
}

const std::shared_ptr<Material>& PseudoDecal::GetMaterial() {
    if (!m_material && m_sharedMaterial) m_material = std::make_shared<Material>(*m_sharedMaterial);
    return m_material;
}

void PseudoDecal::SetRadius(float radius) {
    m_radius = radius;
    m_needUpdate = true;
}

void PseudoDecal::OnSwitchedOn() {
    m_needUpdate = true;
    m_matBlock = {};
}

void PseudoDecal::OnSwitchedOff() {
    m_croppedMesh = nullptr;
}

void PseudoDecal::RefreshCroppedMesh() {
    // The cut corners shift a few pixels of the rim by a shade or two, so only the plainest look, which the software rasteriser
    // draws for the slowest machines, takes them.
    m_cutsFar = m_renderer->quality.vertexLight;
    m_croppedMesh = DecalBuilder::BuildMeshDecal(*m_world, GetBounds(), m_cutsFar);
    m_needUpdate = false;
}

void PseudoDecal::OnFrame() {
    SceneObject& object = Owner();
    const std::uint32_t pose = object.PoseVersion();
    if (std::exchange(m_pose, pose) != pose) {
        // A mark is never turned or scaled: only its place and radius count.
        object.SetLocalRotation(Quat(1, 0, 0, 0));
        object.SetLocalScale(Vec3(1));
        m_pose = object.PoseVersion();
        m_needUpdate = true;
    }
    if (m_needUpdate || m_cutsFar != m_renderer->quality.vertexLight) RefreshCroppedMesh();
    if (!m_croppedMesh || !GetMaterial()) return;
    m_matBlock.SetVector(kPosition, Vec4(object.Position(), 0));
    m_matBlock.SetFloat(kRadius, m_radius);
    m_matBlock.SetFloat(kOpacity, m_opacity);
    m_renderer->DrawOnce({m_croppedMesh, m_material, Mat4(1), object.Layer(), m_matBlock});
}

}  // namespace Orv
