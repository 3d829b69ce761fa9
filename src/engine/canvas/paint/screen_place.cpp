/*
 * Rounds a rectangle's edges in pixels, then converts them back to its own space.
 */
#include "engine/canvas/paint/screen_place.h"

namespace Engine {

Rect ScreenPlace::Snap(const Rect& area) const {
    constexpr float kThin = 5;
    if (!IsAtRest()) return area;
    const Vec2 min = glm::floor(toScreen.Point(area.Min()) + 0.5f);
    Vec2 max = glm::floor(toScreen.Point(area.Max()) + 0.5f);
    for (int axis : {0, 1}) {
        const float pixels = area.Size()[axis] * pixelsPerUnit;
        if (pixels > 0 && pixels < kThin) max[axis] = min[axis] + std::max(Round(pixels), 1.0f);
    }
    return Rect::FromMinMax((min - toScreen.origin) / pixelsPerUnit, (max - toScreen.origin) / pixelsPerUnit);
}

}  // namespace Engine
