/*
 * Appends quads to one mesh, four vertices at a time, each followed by `CloseQuad`. Shape and
 * additive share travel in the texture coordinates of each vertex, so quads of different styles
 * fit in the same mesh.
 */
#include "engine/render/sprite_batch.h"

#include "engine/assets/fields.h"

namespace Engine {

void SpriteStyle::Describe(Fields& fields) {
    fields.Optional("sprite", shape);
    fields.Optional("additive", additive);
}

void SpriteBatch::AddVertex(Vec3 position, Vec2 place, Color color, SpriteStyle style) {
    MeshData& data = mesh.Edit();
    data.positions.push_back(position);
    data.colors.push_back(color);
    data.uvs[0].emplace_back(place, static_cast<float>(style.shape), style.additive);
}

void SpriteBatch::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, SpriteStyle style) {
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        AddVertex(center + right * corner.x + up * corner.y, corner, color, style);
    }
    mesh.Edit().CloseQuad();
}

// Fewer than two points add nothing.
void SpriteBatch::AddRibbon(std::span<const RibbonPoint> points, Vec3 eye, SpriteStyle style) {
    const auto addEdge = [&](size_t index, float firstSide) {
        const auto& [position, width, color] = points[index];
        // The direction runs between the neighbours, held at the ends: of three points, the middle
        // one uses 2 minus 0 and the first 1 minus 0. Both quads at a joint thus get the same edge
        // and leave no gap.
        const Vec3 along = points[std::min(index + 1, points.size() - 1)].position - points[index > 0 ? index - 1 : 0].position;
        const Vec3 across = Normalized(Cross(Normalized(along), position - eye)) * (width / 2);
        for (float side : {firstSide, -firstSide}) AddVertex(position + across * side, {0, side}, color, style);
    };
    for (size_t index = 1; index < points.size(); ++index) {
        // The sides go -1, 1 and then 1, -1, which walks around the quad instead of crossing it.
        addEdge(index - 1, -1);
        addEdge(index, 1);
        mesh.Edit().CloseQuad();
    }
}

}  // namespace Engine
