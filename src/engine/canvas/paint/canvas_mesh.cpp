/*
 * Adds rectangles to a mesh as four corners each, skipping empty ones, and resets a mesh for
 * reuse. Clear also drops the texture and material, which brings back the atlas and the plain
 * material.
 */
#include "engine/canvas/paint/canvas_mesh.h"

namespace Engine {

void CanvasMesh::AddQuad(const Rect& place, const Rect& uv, Color color) {
    if (place.width <= 0 || place.height <= 0) return;
    constexpr std::pair<float, float> kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const auto& [x, y] : kCorners) {
        vertices.push_back({.position = {place.x + x * place.width, place.y + y * place.height},
                            .uv = {uv.x + x * uv.width, uv.y + y * uv.height},
                            .color = color});
    }
}

void CanvasMesh::Clear() {
    vertices.clear();
    texture.reset();
    material.reset();
}

}  // namespace Engine
