#include "app/app_options.h"

#include "engine/core/text.h"

namespace Orv {

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    constexpr int kSmallest = 240;
    constexpr int kLargest = 8192;
    const auto sides = Engine::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const glm::ivec2 size(Engine::ParseInt(sides[0]).value_or(0), Engine::ParseInt(sides[1]).value_or(0));
    if (std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) return std::nullopt;
    return size;
}

}  // namespace Orv
