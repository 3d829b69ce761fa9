/*
 * Gives repeatable random-looking numbers from integer coordinates, and smooth noise that
 * interpolates between them and joins up at its edges.
 */
#include "engine/render/recipes/noise.h"

#include <cmath>
#include <cstdint>

namespace Engine {

float Scatter(int x, int y, int seed) {
    std::uint32_t hash = x * 0x8DA6B343u + y * 0xD8163841u + seed * 0xCB1AB31Fu + 0x9E3779B9u;
    hash = (hash ^ hash >> 16) * 0x7FEB352Du;
    hash = (hash ^ hash >> 15) * 0x846CA68Bu;
    // Dropping 8 bits leaves 24, which a float holds exactly; the result runs from 0 to 1, both
    // included.
    return static_cast<float>(hash >> 8) / 0xFFFFFF;
}

// Expects a point from 0 up to 1 in both directions and at least one octave, since the sum is
// divided by the total weight.
float TilingNoise(Vec2 point, glm::ivec2 cells, int octaves, int seed) {
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    float sum = 0;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int columns = cells.x << octave;
        const int rows = cells.y << octave;
        const int x = static_cast<int>(point.x * columns);
        const int y = static_cast<int>(point.y * rows);
        const float across = ease(point.x * columns - x);
        const auto row = [&](int at) {
            // The remainder makes the last cell lead back to the first: with 4 columns, 0.9 falls
            // in cell 3, whose right neighbour is column 0.
            const float left = Scatter(x % columns, at % rows, seed + octave);
            return left + (Scatter((x + 1) % columns, at % rows, seed + octave) - left) * across;
        };
        const float weight = 1.f / (1 << octave);
        sum += weight * std::lerp(row(y), row(y + 1), ease(point.y * rows - y));
        total += weight;
    }
    return sum / total;
}

}  // namespace Engine
