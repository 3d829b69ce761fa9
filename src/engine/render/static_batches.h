#pragma once

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

class MeshRenderer;

/// Merges static meshes, by square cell of the ground so that they are still culled, into a fine and a coarse mesh each. What is
/// far larger than a cell is merged on its own and cut into pieces by the ground they stand over, so that what is out of view is
/// left out.
class StaticBatches {
public:
    void Offer(MeshRenderer& renderer);
    /// Where fine meshes reach only a few metres, each cell is also merged by small squares, so that only the squares within half
    /// a cell of the view take their fine form and not the whole cell round it. Cells are merged anew when that changes.
    void SetDetailDistance(float metres);
    /// Takes in what was offered, lets go of what has changed, and merges the cells concerned. True when there were any.
    bool Update();
    void Submit(DrawList& list, bool isShadowPass) const;

private:
    /// What the members of a batch have in common.
    struct Kind {
        glm::ivec2 cell{0};
        std::shared_ptr<Material> material;
        int layer = 0;
        ShadowCasting shadows = ShadowCasting::On;
        float cullDistance = 0;  ///< Metres beyond which the batch is not drawn.

        bool operator==(const Kind&) const = default;
    };

    /// A renderer, as it was when merged.
    struct Member {
        Handle<MeshRenderer> renderer;
        std::shared_ptr<Mesh> mesh;
        std::uint32_t poseVersion = 0;
    };

    /// One draw call's worth of scenery, in the fine and the coarse form: either may be null where it has no triangles.
    struct Piece {
        std::shared_ptr<Mesh> fine;
        std::shared_ptr<Mesh> coarse;
        Bounds bounds;
    };

    /// The scenery of one kind.
    struct Batch {
        Kind kind;
        std::vector<Member> members{};
        std::vector<Piece> pieces{};
        Bounds bounds{};  ///< Of all the pieces: the form is chosen by its distance, so that the pieces of one thing agree.
        /// A cell's small squares, drawn in its place while it is near, each in the form that its own distance gives. Only while
        /// the cells are split; then the cell's one piece has its coarse form only.
        std::vector<Piece> squares{};
        bool isMerged = false;
    };

    /// A split cell's merged squares, by their place on the ground, in the fine and the coarse form.
    using Squares = std::map<std::pair<int, int>, std::pair<MeshData, MeshData>>;

    static bool CanMerge(const MeshRenderer& renderer);
    static std::pair<int, int> SquareOf(const Member& member);
    /// Makes room in each merged form for all that its members will add.
    static void MakeRoom(const Batch& batch, bool isSplit, MeshData& fine, MeshData& coarse, Squares& squares);
    static Kind KindOf(const MeshRenderer& renderer, glm::ivec2 cell);
    static bool Leaves(const Member& member, const Kind& kind);
    void Merge(Batch& batch) const;
    void Adopt(MeshRenderer& renderer);

    std::vector<Handle<MeshRenderer>> m_offered;
    std::list<Batch> m_batches;
    int m_hugeCells = 0;  ///< How many cells have been given to things larger than a cell.
    bool m_splitsCells = false;
};

}  // namespace Engine
