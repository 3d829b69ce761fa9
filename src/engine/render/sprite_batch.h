#pragma once

#include <span>

#include "engine/core/enum.h"
#include "engine/render/mesh.h"

namespace Engine {

/// The outlines that Sprite.glsl can draw without a texture.
ENUM(SpriteShape, Soft, Smoke, Disc, Square, Star, Ring);

/// How a particle or a ribbon is drawn.
struct SpriteStyle {
    SpriteShape shape = SpriteShape::Soft;
    float additive = 0;  ///< 0 covers what is behind, like smoke; 1 adds light, like fire.

    void Describe(Fields& fields);
};

/// A point along a line or a trail.
struct RibbonPoint {
    Vec3 position{0};  ///< Metres.
    float width = 0;   ///< Metres.
    Color color;
};

/// Gathers the see-through quads of one material into one mesh.
class SpriteBatch {
public:
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, SpriteStyle style);
    /// A strip that turns its face to `eye`.
    void AddRibbon(std::span<const RibbonPoint> points, Vec3 eye, SpriteStyle style);

    Mesh mesh;

private:
    void AddVertex(Vec3 position, Vec2 place, Color color, SpriteStyle style);
};

}  // namespace Engine
