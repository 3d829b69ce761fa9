/*
 * Builds flat debug shapes as plain triangles and hands them to the renderer as one mesh. The draw
 * calls only collect corners; the destructor submits them, so a Gizmos object should live just as
 * long as its drawing takes. Lines are turned towards the eye position read at construction, and
 * marks and arrows are made from lines and triangles.
 */
#include "game/debug/tools/gizmos.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace Orv {

namespace {

// Without a main camera the shapes face the world's origin instead.
Vec3 EyeOf(RenderSystem& renderer) {
    const Camera* camera = renderer.Contents().MainCamera();
    return camera ? camera->Owner().Position() : Vec3(0);
}

}  // namespace

Gizmos::Gizmos(RenderSystem& renderer, Color color) : m_renderer(renderer), m_color(color), m_eye(EyeOf(renderer)) {}

Gizmos::~Gizmos() {
    auto material = std::make_shared<Material>("Unlit", RenderState::Flat(BlendMode::Alpha));
    material->SetColor("_Color", m_color);
    // The collected shapes are moved out, which is fine only because the object ends here.
    m_renderer.DrawOnce({std::make_shared<Mesh>(std::move(m_shapes)), std::move(material)});
}

void Gizmos::DrawTriangle(Vec3 a, Vec3 b, Vec3 c) {
    for (const Vec3& corner : {a, b, c}) {
        // The index is taken before its corner is added, so it points at that corner; a second
        // triangle gets 3, 4 and 5. Corners are not shared.
        m_shapes.indices.push_back(static_cast<std::uint32_t>(m_shapes.positions.size()));
        m_shapes.positions.push_back(corner);
    }
}

void Gizmos::DrawLine(Vec3 from, Vec3 to, float width) {
    // The cross product is at right angles to both the line and the view, so the strip shows its
    // full width to the eye. Half the width goes to either side.
    const Vec3 side = Normalized(Cross(to - from, to - m_eye)) * (width / 2);
    DrawTriangle(from - side, from + side, to + side);
    DrawTriangle(from - side, to + side, to - side);
}

// A vertical line as long as it is wide: an edge of 0.1 reaches 0.05 up and down from the centre.
void Gizmos::DrawMark(Vec3 center, float edge) {
    DrawLine(center - kUp * (edge / 2), center + kUp * (edge / 2), edge);
}

void GizmoArrow::Draw(RenderSystem& renderer, Physics& physics, Vec3 from, Vec3 to, float offset, Color color) const {
    constexpr float kFarthestProbe = 50;
    Gizmos gizmos(renderer, color);
    const Vec3 direction = Normalized(to - from);
    // With 10 metres between the points, an offset of 1 and a length of 2, the tip lies at 9 and
    // the head's base at 7.
    const Vec3 tip = to - direction * offset;
    const Vec3 base = tip - direction * length;
    const Vec3 barb = Normalized(Cross(tip - from, tip - gizmos.Eye())) * width;
    gizmos.DrawLine(from, tip);
    gizmos.DrawTriangle(base + barb, base - barb, tip);
    // The arrow is still drawn on this early return, as the destructor of `gizmos` runs here too.
    if (!showInfo) return;
    for (const Vec3& away : {-kUp, -kForward, -kRight}) {
        // The probes follow the world's axes, not the arrow's; one that hits nothing within range
        // draws no line.
        if (const auto hit = physics.Raycast({tip, away}, kFarthestProbe)) gizmos.DrawLine(tip, hit->point);
    }
}

}  // namespace Orv
