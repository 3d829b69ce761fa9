#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class Material;
class Texture;

/// A corner of a canvas triangle, in pixels, with its texture place and colour.
struct CanvasVertex {
    Vec2 position{0, 0};  ///< Canvas units.
    Vec2 uv{0, 0};
    Vec2 uv2{0, 0};  ///< `aUv2`, for mesh effects to fill.
    Color color;
};

/// The shape of one graphic, in the space of its rectangle.
struct CanvasMesh {
    std::vector<CanvasVertex> vertices;  ///< Four for each convex quad, clockwise.
    std::shared_ptr<Texture> texture;    ///< Null for the atlas.
    std::shared_ptr<Material> material;  ///< Null for the plain one.

    void AddQuad(const Rect& place, const Rect& uv, Color color);
    /// Empties it and keeps its memory.
    void Clear();
};

}  // namespace Engine
