/*
 * Packs patches into rows from the tallest to the shortest, so that little height is lost in each
 * row, and gives their corners in the caller's order, or nothing when they do not fit.
 */
#include "engine/render/patch_layout.h"

#include <algorithm>
#include <numeric>

namespace Engine {

std::optional<PatchLayout> LayOutPatches(std::span<const Patch> patches, int width, int height, int rowStep) {
    std::vector<std::size_t> order(patches.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return patches[index].size.y; });

    PatchLayout layout{.corners = std::vector<glm::ivec2>(patches.size())};
    glm::ivec2 next(0);
    int rowHeight = 0;
    for (const std::size_t index : order) {
        const glm::ivec2 size = patches[index].size;
        if (size.x > width) return std::nullopt;
        if (next.x + size.x > width) next = {0, next.y + std::exchange(rowHeight, 0)};
        layout.corners[index] = next;
        next.x += size.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    const int used = next.y + rowHeight;
    if (used > height) return std::nullopt;
    const int step = std::max(rowStep, 1);
    // Rounds up to whole steps, 130 by 64 to 192, but never beyond `height`; without patches one
    // step remains.
    layout.size = {width, std::min(std::max((used + step - 1) / step * step, step), height)};
    return layout;
}

}  // namespace Engine
