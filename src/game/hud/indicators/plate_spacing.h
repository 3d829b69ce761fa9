#pragma once

#include <span>
#include <vector>

#include "game/foundation/prelude.h"

namespace Orv {

/// Moves name plates so that each lies inside the screen and clear of the others. `plates` are rectangles on the screen,
/// the most important first (the nearest unit's): a plate keeps its place unless one before it holds that place, and then
/// stacks above it, or below it where the screen ends above. Gives each plate's new lower left corner.
std::vector<Vec2> SpacePlates(std::span<const Rect> plates, const Rect& screen, float gap);

}  // namespace Orv
