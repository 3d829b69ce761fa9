#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A number from 0 to 1 that looks random and is always the same for the same arguments.
float Scatter(int x, int y, int seed);

/// Smooth noise from 0 to 1 that tiles over the unit square, with `cells` blotches across its coarsest octave.
float TilingNoise(Vec2 point, glm::ivec2 cells, int octaves, int seed);

}  // namespace Engine
