#pragma once

#include "engine/render/mesh.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
class RenderSystem;
}  // namespace Engine

namespace Orv {

/// Flat shapes of one colour that face the renderer's main camera, shown over the scene in this frame only.
class Gizmos {
public:
    Gizmos(RenderSystem& renderer, Color color);
    Gizmos(const Gizmos&) = delete;
    /// Hands the shapes to the renderer.
    ~Gizmos();

    Vec3 Eye() const { return m_eye; }
    void DrawTriangle(Vec3 a, Vec3 b, Vec3 c);
    void DrawLine(Vec3 from, Vec3 to, float width = 0.01f);
    /// A square that stands for a point.
    void DrawMark(Vec3 center, float edge);

private:
    RenderSystem& m_renderer;
    Color m_color;
    Vec3 m_eye;
    MeshData m_shapes;
};

/// An arrow between two points.
struct GizmoArrow {
    /// The tip stays `offset` metres short of `to`; `physics` finds what the lines of `showInfo` reach.
    void Draw(RenderSystem& renderer, Physics& physics, Vec3 from, Vec3 to, float offset, Color color) const;

    float length = 2;       ///< Of the head, in metres.
    float width = 1;        ///< Metres; half of the head's.
    bool showInfo = false;  ///< Adds lines from the tip to what lies below, behind and left of it.
};

}  // namespace Orv
