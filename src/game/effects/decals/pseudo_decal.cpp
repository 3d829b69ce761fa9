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

std::shared_ptr<Mesh> BuildMeshDecal(World& world, const Bounds& bounds) {
    DecalReceiversStorage* storage = DecalReceiversStorage::Instance(world);
    if (!storage) return nullptr;
    SelectAffectedReceivers(storage->Receivers(), bounds);
    return CombineReceivers(storage->Receivers(), bounds);
}

void SelectAffectedReceivers(std::vector<MeshReceiver>& receivers, const Bounds& bounds) {
    for (MeshReceiver& receiver : receivers) {
        receiver.Visible = receiver.IsValid() && receiver.renderer->WorldBounds().Intersects(bounds);
    }
}

std::shared_ptr<Mesh> CombineReceivers(const std::vector<MeshReceiver>& receivers, const Bounds& bounds) {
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
            if (!IsTrisInside(corner(first), corner(first + 1), corner(first + 2), planes)) continue;
            for (std::size_t index = first; index < first + 3; ++index) {
                const std::uint32_t vertex = data.indices[index];
                if (copies[vertex] == kNotCopied) {
                    copies[vertex] = static_cast<std::uint32_t>(kept.positions.size());
                    kept.AddVertexOf(data, vertex);
                }
                kept.indices.push_back(copies[vertex]);
            }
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
    m_croppedMesh = DecalBuilder::BuildMeshDecal(*m_world, GetBounds());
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
    if (m_needUpdate) RefreshCroppedMesh();
    if (!m_croppedMesh || !GetMaterial()) return;
    m_matBlock.SetVector(kPosition, Vec4(object.Position(), 0));
    m_matBlock.SetFloat(kRadius, m_radius);
    m_matBlock.SetFloat(kOpacity, m_opacity);
    m_renderer->DrawOnce({m_croppedMesh, m_material, Mat4(1), object.Layer(), m_matBlock});
}

}  // namespace Orv
