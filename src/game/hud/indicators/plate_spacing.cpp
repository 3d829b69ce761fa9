#include "game/hud/indicators/plate_spacing.h"

#include <algorithm>

namespace Orv {
namespace {

/// The nearest place inside `screen`; a plate larger than the screen keeps its lower left corner on it.
Rect Inside(Rect plate, const Rect& screen) {
    plate.x = std::max(std::min(plate.x, screen.Max().x - plate.width), screen.x);
    plate.y = std::max(std::min(plate.y, screen.Max().y - plate.height), screen.y);
    return plate;
}

const Rect* FirstInTheWay(const Rect& plate, const std::vector<Rect>& placed, float gap) {
    const Rect widened{plate.x - gap, plate.y - gap, plate.width + 2 * gap, plate.height + 2 * gap};
    const auto found = std::ranges::find_if(placed, [&](const Rect& other) { return widened.Overlaps(other); });
    return found == placed.end() ? nullptr : &*found;
}

}  // namespace

std::vector<Vec2> SpacePlates(std::span<const Rect> plates, const Rect& screen, float gap) {
    std::vector<Rect> placed;
    std::vector<Vec2> corners;
    for (const Rect& original : plates) {
        Rect plate = Inside(original, screen);
        bool goesDown = false;
        // Each step clears one plate, upwards and then perhaps downwards, so twice as many steps as plates settle it.
        for (std::size_t step = 0; step <= 2 * placed.size(); ++step) {
            const Rect* other = FirstInTheWay(plate, placed, gap);
            if (!other) break;
            const float above = other->Max().y + gap;
            goesDown = goesDown || above + plate.height > screen.Max().y;
            const float below = other->y - gap - plate.height;
            if (goesDown && below < screen.y) break;
            plate.y = goesDown ? below : above;
        }
        placed.push_back(plate);
        corners.push_back(plate.Min());
    }
    return corners;
}

}  // namespace Orv
