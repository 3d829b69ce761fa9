#pragma once

#include <list>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/viewpoint.h"

namespace Engine {

/// What one pass will draw. It borrows its meshes and materials until the pass is over.
class DrawList {
public:
    /// One draw call.
    struct Item {
        const Mesh* mesh;
        const Material* material;
        DrawOptions options;
        Bounds bounds;
        float distance;  ///< Metres from the viewpoint to the bounds.
        int order = 0;
    };

    /// Empties the list. Meshes further than `detailDistance` from the view will be coarse.
    void Begin(const Viewpoint& view, float detailDistance);

    const Viewpoint& View() const { return *m_view; }
    const Mesh& Detail(const Mesh& mesh, const Bounds& bounds) const;
    /// Whether what lies in the bounds is drawn in its coarse form.
    bool IsFar(const Bounds& bounds) const;
    void Add(const Mesh& mesh, const Material& material, const Bounds& bounds, const DrawOptions& options = {}, int order = 0);
    /// The batch of a material, drawn after the meshes of its queue.
    SpriteBatch& Sprites(const Material& material);

    /// The items in the order in which to draw them.
    const std::vector<Item>& Sorted();

private:
    std::optional<Viewpoint> m_view;
    float m_detailDistance = 0;  ///< Metres beyond which meshes draw their coarse form.
    std::vector<Item> m_items;
    std::list<std::pair<const Material*, SpriteBatch>> m_batches;  ///< Kept for their memory; unused ones have no material.
};

}  // namespace Engine
