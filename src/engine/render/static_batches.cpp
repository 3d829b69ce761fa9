#include "engine/render/static_batches.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

constexpr float kCellSize = 16;  ///< Metres.

}  // namespace

void StaticBatches::Offer(MeshRenderer& renderer) {
    // Nothing takes the offers while drawing is off.
    if (m_offered.size() == m_offered.capacity()) std::erase(m_offered, nullptr);
    m_offered.emplace_back(renderer);
}

bool StaticBatches::CanMerge(const MeshRenderer& renderer) {
    if (!renderer.IsSwitchedOn() || !renderer.mesh || !renderer.mesh->Data().bones.empty()) return false;
    if (renderer.materials.size() != 1 || !renderer.materials[0] || !renderer.overrides.IsEmpty()) return false;
    return renderer.materials[0]->queue < Material::kSkyQueue;
}

StaticBatches::Kind StaticBatches::KindOf(const MeshRenderer& renderer, glm::ivec2 cell) {
    return {cell, renderer.SharedMaterial(), renderer.Owner().Layer(), renderer.shadows, renderer.cullDistance};
}

bool StaticBatches::Leaves(const Member& member, const Kind& kind) {
    MeshRenderer* renderer = member.renderer.Get();
    if (!renderer) return true;
    renderer->m_isMerged = CanMerge(*renderer) && renderer->mesh == member.mesh && KindOf(*renderer, kind.cell) == kind &&
                           renderer->Owner().PoseVersion() == member.poseVersion;
    return !renderer->m_isMerged;
}

void StaticBatches::Adopt(MeshRenderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    glm::ivec2 cell(FloorToInt(bounds.center.x / kCellSize), FloorToInt(bounds.center.z / kCellSize));
    // What is far larger than a cell would keep its neighbours always near and in view, so each such thing has a cell of its
    // own, whose coarse form is chosen by its own distance and not by that of others that surround the view.
    if (std::max(bounds.extents.x, bounds.extents.z) > kCellSize)
        cell = glm::ivec2(std::numeric_limits<int>::max(), m_hugeCells++);

    const Kind kind = KindOf(renderer, cell);
    auto batch = std::ranges::find(m_batches, kind, &Batch::kind);
    if (batch == m_batches.end()) batch = m_batches.insert(batch, {kind});
    batch->members.push_back({renderer, renderer.mesh, renderer.Owner().PoseVersion()});
    batch->merged.reset();
    renderer.m_isMerged = true;
}

void StaticBatches::Merge(Batch& batch) {
    MeshData fine;
    MeshData coarse;
    for (const Member& member : batch.members) {
        const Mat4& transform = member.renderer->Owner().LocalToWorld();
        fine.Append(member.mesh->Data(), transform);
        coarse.Append(member.mesh->Coarse().Data(), transform);
    }
    batch.merged = std::make_shared<Mesh>(std::move(fine), std::make_shared<Mesh>(std::move(coarse)));
    // Only the graphics card reads a merged cell, which is merged anew from its members when it changes.
    batch.merged->LetGoOfCopyWhenDrawn();
}

bool StaticBatches::Update() {
    for (Batch& batch : m_batches) {
        if (std::erase_if(batch.members, [&](const Member& member) { return Leaves(member, batch.kind); }) > 0)
            batch.merged.reset();
    }
    for (const auto& renderer : std::exchange(m_offered, {})) {
        if (renderer && !renderer->m_isMerged && CanMerge(*renderer)) Adopt(*renderer);
    }
    bool hasChanged = false;
    for (Batch& batch : m_batches) {
        if (batch.merged) continue;
        Merge(batch);
        hasChanged = true;
    }
    m_batches.remove_if([](const Batch& batch) { return batch.members.empty(); });
    return hasChanged;
}

void StaticBatches::Submit(DrawList& list, bool isShadowPass) const {
    const Viewpoint& view = list.View();
    for (const auto& [kind, members, merged] : m_batches) {
        const Bounds& bounds = merged->LocalBounds();
        if (kind.shadows == (isShadowPass ? ShadowCasting::Off : ShadowCasting::ShadowsOnly)) continue;
        if (!view.layers.Contains(kind.layer) || view.DistanceTo(bounds) > kind.cullDistance || !view.Sees(bounds)) continue;
        list.Add(list.Detail(*merged, bounds), *kind.material, bounds);
    }
}

}  // namespace Engine
