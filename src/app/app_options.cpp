/*
 * Turns the text of a window size into pixels, or into nothing when it is malformed or out of
 * range.
 */
#include "app/app_options.h"

#include "engine/core/text.h"

namespace Orv {

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    const auto sides = Engine::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number counts as 0, which the range check then refuses.
    glm::ivec2 size(Engine::ParseInt(sides[0]).value_or(0), Engine::ParseInt(sides[1]).value_or(0));
    if (std::min(size.x, size.y) < kSmallestWindowSide || std::max(size.x, size.y) > kLargestWindowSide) return std::nullopt;
    return size;
}

}  // namespace Orv
