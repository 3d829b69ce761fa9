/*
 * Copies the lightmap settings of the finest level's renderers onto the level that holds this
 * object's own renderer. The two lists are paired by index, so both levels must list their parts
 * in the same order. The copy runs once on creation and can be run again through the public
 * method.
 */
#include "game/effects/lod/lightmapped_lod.h"

#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Orv {
namespace {

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

/// The last level that lists the renderer, or none.
const LodLevel* LevelListing(const LodGroup& group, const Renderer& renderer) {
    // A later match overwrites an earlier one, so a renderer listed in levels 0 and 2 yields level
    // 2.
    const LodLevel* found = nullptr;
    for (const LodLevel& level : group.Levels()) {
        if (std::ranges::any_of(level.renderers, [&](const auto& each) { return each.Get() == &renderer; })) found = &level;
    }
    return found;
}

}  // namespace

void LightmappedLOD::OnCreated() {
    m_currentRenderer = Owner().GetComponent<MeshRenderer>();
    RendererInfoTransfer();
}

void LightmappedLOD::RendererInfoTransfer() {
    const LodGroup* group = Owner().GetComponentInParent<LodGroup>();
    if (!group || !m_currentRenderer || group->Levels().empty()) return;
    const LodLevel* level = LevelListing(*group, *m_currentRenderer);
    if (!level) return Log::Info("Lightmapped LOD : lod index not found on {}", Owner().Name());
    const auto& finest = group->Levels().front().renderers;
    for (std::size_t j = 0; j < level->renderers.size(); ++j) {
        if (!level->renderers[j]) continue;
        // A level may list more parts than the finest one: with three here and two there, index 2
        // has no source and keeps its own lightmap.
        if (j >= finest.size() || !finest[j]) {
            if (kIsDebugBuild) Log::Info("Lightmapped LOD : Error setting lightmap settings on {}", Owner().Name());
            continue;
        }
        level->renderers[j]->lightmap = finest[j]->lightmap;
    }
}

}  // namespace Orv
