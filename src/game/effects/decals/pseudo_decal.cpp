#include "game/effects/decals/pseudo_decal.h"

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
    return CropMeshByBounds(CombineReceivers(storage->Receivers()), bounds);
}

void SelectAffectedReceivers(std::vector<MeshReceiver>& receivers, const Bounds& bounds) {
    for (MeshReceiver& receiver : receivers) {
        receiver.Visible = receiver.IsValid() && receiver.renderer->WorldBounds().Intersects(bounds);
    }
}

std::shared_ptr<Mesh> CombineReceivers(const std::vector<MeshReceiver>& receivers) {
    if (receivers.empty()) return nullptr;
    MeshData merged;
    for (const MeshReceiver& receiver : receivers) {
        if (!receiver.Visible || !receiver.IsValid()) continue;
        merged.Append(receiver.sharedMesh->Data(), receiver.renderer->Owner().LocalToWorld());
    }
    // Our meshes always keep a copy that code can read, and their indices are 32-bit whatever the count.
    auto mesh = std::make_shared<Mesh>(std::move(merged));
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

std::shared_ptr<Mesh> CropMeshByBounds(std::shared_ptr<Mesh> mesh, const Bounds& bounds) {
    if (!mesh || mesh->Data().positions.empty()) return nullptr;
    const Planes planes = PlanesOf(bounds);
    MeshData& data = mesh->Edit();
    std::size_t kept = 0;
    for (std::size_t first = 0; first + 2 < data.indices.size(); first += 3) {
        const std::array corners{data.indices[first], data.indices[first + 1], data.indices[first + 2]};
        if (!IsTrisInside(data.positions[corners[0]], data.positions[corners[1]], data.positions[corners[2]], planes)) continue;
        std::ranges::copy(corners, data.indices.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += 3;
    }
    data.indices.resize(kept);
    if (kept == 0) return nullptr;
    return mesh;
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
