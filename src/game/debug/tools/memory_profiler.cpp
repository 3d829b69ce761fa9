/*
 * Adds up the memory of the meshes and materials that the world's mesh renderers use and shows it
 * beside the process's peak in a debug panel. Switching the component on subscribes a drawing
 * callback to the overlay's pass, and switching it off ends that subscription. The text is
 * computed anew in each pass, with a search through the whole world.
 */
#include "game/debug/tools/memory_profiler.h"

#include <set>

#include <sys/resource.h>

#include "engine/debug_gui/debug_gui.h"
#include "engine/inject/container.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

std::size_t BytesOf(const MeshData& mesh) {
    // Counts the elements in use, not the spare capacity of the lists.
    const auto size = [](const auto& list) { return std::span(list).size_bytes(); };
    std::size_t bytes = size(mesh.positions) + size(mesh.normals) + size(mesh.colors) + size(mesh.tangents) + size(mesh.indices);
    for (const auto& channel : mesh.uvs) bytes += size(channel);
    return bytes;
}

std::size_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the factor. It is the highest value so far, so the
    // figure does not fall when memory is freed.
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

}  // namespace

std::string MemoryProfiler::StatsText(const World& world) {
    // Sets of addresses count a shared resource once: three renderers with the same 2 MB mesh add
    // 2 MB, not 6.
    std::set<const Mesh*> meshes;
    std::set<const Material*> materials;
    std::size_t meshBytes = 0;
    for (const auto& renderer : world.FindComponents<MeshRenderer>(Search::IncludeInactive)) {
        // insert reports true in `second` only for a mesh not met before, and only then are its
        // bytes added.
        if (renderer->mesh && meshes.insert(renderer->mesh.get()).second) meshBytes += BytesOf(renderer->mesh->Data());
        for (const auto& material : renderer->materials) materials.insert(material.get());
    }
    // Covers the Material objects themselves, not what they point to, such as textures.
    const std::size_t materialBytes = materials.size() * sizeof(Material);
    // Whole-number division drops the remainder, so 0.6 MB of each kind shows as 0 and 0 with a
    // total of 1.
    return fmt::format("Total Reserved Memory: {} MB\nMesh Used Memory: {} MB\nMaterial Used Memory: {} MB\nMaterial Count: "
                       "{}\nTotal Memory Used: {} MB",
                       PeakResidentBytes() / kMegabyte, meshBytes / kMegabyte, materialBytes / kMegabyte, materials.size(),
                       (meshBytes + materialBytes) / kMegabyte);
}

void MemoryProfiler::OnSwitchedOn() {
    m_drawing = m_world->Get<DebugGui>().pass.Subscribe([world = m_world](DebugGui& gui) {
        constexpr Rect kArea{10, 75, 350, 145};
        gui.Panel("", kArea, [&] { gui.Label({5, 0, kArea.width, kArea.height}, StatsText(*world)); });
    });
}

void MemoryProfiler::Inject(Container& services) {
    m_world = &services.Get<World>();
}

}  // namespace Orv
