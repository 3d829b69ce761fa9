/*
 * Collects meshes and sprite batches and sorts them for drawing; Begin has to come first, since
 * distances are measured from the viewpoint it stores.
 */
#include "engine/render/draw_list.h"

#include <tuple>

namespace Engine {

void DrawList::Begin(const Viewpoint& view, float detailDistance) {
    m_view = view;
    m_detailDistance = detailDistance;
    m_items.clear();
    for (auto& [material, batch] : m_batches) material = nullptr;
}

const Mesh& DrawList::Detail(const Mesh& mesh, const Bounds& bounds) const {
    return IsFar(bounds) ? mesh.Coarse() : mesh;
}

bool DrawList::IsFar(const Bounds& bounds) const {
    return m_view->DistanceTo(bounds) > m_detailDistance;
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Bounds& bounds, const DrawOptions& options, int order) {
    // Measured to the far side, so that the ground comes after what stands on it and is not shaded where that hides it.
    const float reach = material.queue < Material::kSkyQueue ? Length(bounds.extents) : 0;
    m_items.push_back({&mesh, &material, options, bounds, Distance(m_view->position, bounds.center) + reach, order});
}

SpriteBatch& DrawList::Sprites(const Material& material) {
    // Slots are claimed from the front, so a material's own slot is met before any free one.
    auto slot = std::ranges::find_if(m_batches, [&](const auto& batch) { return !batch.first || batch.first == &material; });
    if (slot == m_batches.end()) slot = m_batches.emplace(slot);
    auto& [owner, batch] = *slot;
    // A null former owner marks the first request since Begin: old geometry is cleared and the
    // batch is listed once, for the caller to fill afterwards.
    if (!std::exchange(owner, &material)) {
        batch.mesh.Edit().Clear();
        Add(batch.mesh, material, {m_view->position});
    }
    return batch;
}

const std::vector<DrawList::Item>& DrawList::Sorted() {
    std::ranges::stable_sort(m_items, {}, [](const Item& item) {
        const int queue = item.material->queue;
        // Below the sky queue the nearer item comes first; from there up the negated distance puts
        // 9 before 5.
        return std::tuple(queue, item.order, queue < Material::kSkyQueue ? item.distance : -item.distance);
    });
    return m_items;
}

}  // namespace Engine
