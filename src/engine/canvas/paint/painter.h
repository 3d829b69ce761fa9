#pragma once

#include <span>
#include <vector>

#include "engine/canvas/paint/atlas.h"
#include "engine/canvas/paint/canvas_mesh.h"
#include "engine/canvas/paint/screen_place.h"
#include "engine/render/mesh.h"

namespace Engine {

class Graphic;
class Graphics;

/// Gathers a frame's graphics into one mesh. Clipping is done here, on the quads, so only a change of texture or material starts
/// a new draw call.
class Painter {
public:
    Painter();

    void Begin();
    void Add(Graphic& graphic, const ScreenPlace& place);
    /// Whether the frame has to be gathered again, because the atlas ran out of room and was renewed.
    bool RenewAtlasIfFull();
    void Draw(Graphics& graphics);

    const MeshData& Geometry() const { return m_mesh.Data(); }

private:
    /// Triangles that are drawn in one call.
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void AddClipped(std::span<const CanvasVertex> quad, const Rect& clip);
    void AddPolygon(std::span<const CanvasVertex> corners);

    Atlas m_atlas;
    CanvasMesh m_shape;
    Mesh m_mesh;
    std::vector<Batch> m_batches;
    std::shared_ptr<Material> m_plain;
};

}  // namespace Engine
