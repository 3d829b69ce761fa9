#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

/// A block of texels of a map.
struct Patch {
    glm::ivec2 corner{0};  ///< Its lowest texel.
    glm::ivec2 size{0};    ///< In texels.
};

/// Where blocks of a map are set aside while something is drawn over them: in rows of a smaller texture.
struct PatchLayout {
    glm::ivec2 size{0};               ///< Of the texture that holds them all, in texels.
    std::vector<glm::ivec2> corners;  ///< Of each block in that texture, in the order given.
};

/// Lays the blocks out in rows `width` texels wide, the tallest first, and the rows `rowStep` texels at a time. Nothing when they
/// need more than `height` rows of texels.
std::optional<PatchLayout> LayOutPatches(std::span<const Patch> patches, int width, int height, int rowStep);

}  // namespace Engine
