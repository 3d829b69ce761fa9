#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/paint/canvas_mesh.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Tells an image's shader where each vertex lies within the picture, from 0 to 1, wherever that picture is in the atlas.
class AbsoluteUV2 final : public Component, public IMeshEffect {
public:
    void ModifyMesh(CanvasMesh& mesh) override {
        if (!IsSwitchedOn()) return;
        Vec2 low(kInfinity);
        Vec2 high(-kInfinity);
        for (const CanvasVertex& vertex : mesh.vertices) {
            low = glm::min(low, vertex.uv);
            high = glm::max(high, vertex.uv);
        }
        for (CanvasVertex& vertex : mesh.vertices) {
            vertex.uv2 = {InverseLerp(low.x, high.x, vertex.uv.x), InverseLerp(low.y, high.y, vertex.uv.y)};
        }
    }
};

}  // namespace Orv
