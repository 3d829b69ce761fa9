/*
 * Chooses the main camera and lists what a viewpoint sees. `Submit` hands over renderers first,
 * from far to near, then the scenery and then the loose meshes, each tested against the layers and
 * view of the list it fills.
 */
#include "engine/render/stage.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace Engine {

// Among cameras of equal order the last in the list wins. The result is null when each camera has
// its own target or is an overlay.
Camera* Stage::MainCamera() const {
    Camera* main = nullptr;
    for (const auto& camera : cameras) {
        if (!camera->target && camera->backdrop != Backdrop::Overlay && (!main || camera->order >= main->order))
            main = camera.Get();
    }
    return main;
}

void Stage::Submit(DrawList& list, std::size_t othersFirst, std::size_t othersEnd) const {
    struct Seen {
        Renderer* renderer;
        Bounds bounds;
        float distance;
    };
    const Viewpoint& view = list.View();
    std::vector<Seen> seen;
    for (const auto& renderer : renderers) {
        if (!renderer->IsDrawable() || renderer->shadows == ShadowCasting::ShadowsOnly) continue;
        if (!view.layers.Contains(renderer->Owner().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        const float distance = view.DistanceTo(bounds);
        if (distance <= renderer->cullDistance && view.Sees(bounds)) seen.push_back({renderer.Get(), bounds, distance});
    }
    // Sprites share a batch, in which the furthest must come first.
    std::ranges::stable_sort(seen, std::greater(), &Seen::distance);
    for (const Seen& entry : seen) entry.renderer->Submit(list, entry.bounds);

    scenery.Submit(list, false);
    for (std::size_t i = 0; i < looseMeshes.size(); ++i) {
        const auto& [mesh, material, transform, layer, overrides] = looseMeshes[i];
        // The skipped range leaves out its end: 3 and 5 skip meshes 3 and 4, and equal numbers
        // skip none. These are places in `looseMeshes`, so it must not be reordered between
        // choosing them and this call.
        if (!mesh || !material || !view.layers.Contains(layer) || (i >= othersFirst && i < othersEnd)) continue;
        const Bounds bounds = mesh->LocalBounds().Transformed(transform);
        if (view.Sees(bounds)) list.Add(list.Detail(*mesh, bounds), *material, bounds, {transform, &overrides});
    }
}

}  // namespace Engine
