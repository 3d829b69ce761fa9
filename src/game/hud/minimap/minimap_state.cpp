/*
 * Turns world points into places on the minimap.
 */
#include "game/hud/minimap/minimap_state.h"

namespace Orv {

Vec2 MinimapState::FromCorner(Vec3 point) const {
    // Without a corner object the result is zero; abs ignores which side of it the point lies on.
    return realMapCornerTR ? -glm::abs(OnGround(realMapCornerTR->Position() - point)) * Current().scale : Vec2(0);
}

Vec2 MinimapState::FoldedPlace(Vec3 point, Vec3 player) const {
    return glm::clamp(mineIndicatorPosition + currentMapScales * OnGround(point - player), -folded.size, Vec2(0));
}

}  // namespace Orv
