/*
 * Turns graphics into one mesh in pixels and the draw calls that show it. Begin empties the mesh
 * and the batches, Add appends graphics in the order they are to be layered, and Draw submits one
 * call per batch. Each graphic is painted into the reused m_shape, moved to pixels, cut to its
 * clip rectangle and copied into m_mesh. When RenewAtlasIfFull returns true, gathering must start
 * over from Begin, because the texture coordinates already gathered refer to the atlas before its
 * reset.
 */
#include "engine/canvas/paint/painter.h"

#include "engine/canvas/graphic.h"
#include "engine/render/graphics.h"

namespace Engine {
namespace {

using Polygon = std::vector<CanvasVertex>;

CanvasVertex Between(const CanvasVertex& a, const CanvasVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.uv2, b.uv2, t), Lerp(a.color, b.color, t)};
}

/// The part of a convex polygon on the `side` (+1 or -1) of a line across `axis`.
Polygon Cut(const Polygon& polygon, int axis, float line, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CanvasVertex& from = polygon[i];
        const CanvasVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - line) * side;
        const float toDepth = (to.position[axis] - line) * side;
        if (fromDepth >= 0) kept.push_back(from);
        // One depth is negative and the other is not, so the divisor cannot be zero. Depths 2 and
        // -6 give 2 / 8, a new corner a quarter of the way along the edge.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// A bit for each side of `clip` that the point lies beyond.
unsigned SidesBeyond(Vec2 p, const Rect& clip) {
    return (p.x < clip.x ? 1U : 0U) | (p.y < clip.y ? 2U : 0U) | (p.x > clip.x + clip.width ? 4U : 0U) |
           (p.y > clip.y + clip.height ? 8U : 0U);
}

}  // namespace

Painter::Painter() : m_plain(std::make_shared<Material>("Unlit", RenderState::Flat(BlendMode::Alpha))) {}

void Painter::Begin() {
    m_mesh.Edit().Clear();
    m_batches.clear();
}

void Painter::Add(Graphic& graphic, const ScreenPlace& place) {
    if (!graphic.IsVisible()) return;
    m_shape.Clear();
    graphic.Paint(m_shape, m_atlas, place);
    for (CanvasVertex& vertex : m_shape.vertices) {
        vertex.position = place.toScreen.Point(vertex.position);
        vertex.color.a *= place.alpha;
    }

    const auto firstIndex = static_cast<int>(Geometry().indices.size());
    for (std::size_t i = 0; i + 4 <= m_shape.vertices.size(); i += 4)
        AddClipped(std::span(m_shape.vertices).subspan(i, 4), place.clip);
    const int added = static_cast<int>(Geometry().indices.size()) - firstIndex;
    if (added == 0) return;

    // Only the last batch may grow; joining an earlier one would draw this graphic beneath those
    // added since.
    if (m_batches.empty() || m_batches.back().texture != m_shape.texture || m_batches.back().material != m_shape.material) {
        m_batches.push_back({m_shape.texture, m_shape.material, firstIndex});
    }
    m_batches.back().indexCount += added;
}

void Painter::AddClipped(std::span<const CanvasVertex> quad, const Rect& clip) {
    unsigned any = 0;
    unsigned all = ~0U;
    for (const CanvasVertex& corner : quad) {
        const unsigned sides = SidesBeyond(corner.position, clip);
        any |= sides;
        all &= sides;
    }
    // Every corner lies beyond one same side. Corners beyond different sides, such as codes 1 and
    // 2, leave this at 0 and go on to the cuts.
    if (all != 0) return;
    if (any == 0) return AddPolygon(quad);

    Polygon polygon(quad.begin(), quad.end());
    for (int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip.Min()[axis], 1), axis, clip.Max()[axis], -1);
    AddPolygon(polygon);
}

void Painter::AddPolygon(std::span<const CanvasVertex> corners) {
    MeshData& data = m_mesh.Edit();
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (const CanvasVertex& corner : corners) {
        data.positions.emplace_back(corner.position.x, corner.position.y, 0.0f);
        data.colors.push_back(corner.color);
        data.uvs[0].emplace_back(corner.uv.x, corner.uv.y, 0.0f, 0.0f);
        data.uvs[2].emplace_back(corner.uv2.x, corner.uv2.y, 0.0f, 0.0f);
    }
    // A fan around the first corner, which needs a convex polygon. Five corners starting at vertex
    // 8 give (8, 9, 10), (8, 10, 11) and (8, 11, 12); fewer than three give nothing.
    for (std::uint32_t i = 2; i < corners.size(); ++i) data.indices.insert(data.indices.end(), {first, first + i - 1, first + i});
}

bool Painter::RenewAtlasIfFull() {
    if (!m_atlas.IsFull()) return false;
    m_atlas.Reset();
    return true;
}

void Painter::Draw(Graphics& graphics) {
    PropertyBlock picture;
    for (const Batch& batch : m_batches) {
        // A null texture means the atlas, so graphics that use it compare equal in Add and share a
        // batch.
        picture.SetTexture("_MainTex", batch.texture ? batch.texture : m_atlas.Sheet());
        graphics.Draw(m_mesh, batch.material ? *batch.material : *m_plain,
                      {.overrides = &picture, .firstIndex = batch.firstIndex, .indexCount = batch.indexCount});
    }
}

}  // namespace Engine
