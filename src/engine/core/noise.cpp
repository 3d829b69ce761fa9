/*
 * Blends four corner ramps of the cell around a point. Each corner's slope is drawn from a
 * generator seeded by its coordinates, so equal inputs give equal noise without a table.
 */
#include "engine/core/noise.h"

#include "engine/core/random.h"

namespace Engine {
namespace {

/// What the gradient at a lattice point contributes at `offset` from it.
float Ramp(std::uint32_t column, std::uint32_t row, Vec2 offset) {
    const std::uint64_t bits = Random(std::uint64_t{column} << 32 | row).Next();
    // Maps each byte to -1..1: 0 gives -1 and 255 gives 1.
    const Vec2 slope = Vec2(bits & 0xFF, bits >> 8 & 0xFF) / 127.5f - 1.0f;
    return Dot(slope, offset);
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Negative cells wrap as unsigned, so column -1 plus one still reaches 0.
    const auto column = static_cast<std::uint32_t>(FloorToInt(x));
    const auto row = static_cast<std::uint32_t>(FloorToInt(y));
    const Vec2 inside = glm::fract(Vec2(x, y));
    const float below = SmoothStep(Ramp(column, row, inside), Ramp(column + 1, row, inside - Vec2(1, 0)), inside.x);
    const float above =
        SmoothStep(Ramp(column, row + 1, inside - Vec2(0, 1)), Ramp(column + 1, row + 1, inside - Vec2(1, 1)), inside.x);
    return Clamp01(0.5f + 0.75f * SmoothStep(below, above, inside.y));
}

}  // namespace Engine
