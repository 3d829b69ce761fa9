#pragma once

#include <list>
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
    /// How many forms of the pieces have been merged so far; the others wait for a view that draws them.
    int MergedForms() const;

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
        Mat4 transform{1};  ///< From the mesh to the world.
    };

    /// One draw call's worth of scenery, in the fine and the coarse form: either may be null where it has no triangles. A form
    /// that waits is merged from the piece's members when a view first draws it, so that what no view comes near holds no copy.
    struct Piece {
        mutable std::shared_ptr<Mesh> fine;
        mutable std::shared_ptr<Mesh> coarse;
        /// The waiting forms' corners alone, all that the sun's map reads, for as long as no camera has drawn them.
        mutable std::shared_ptr<Mesh> fineShape;
        mutable std::shared_ptr<Mesh> coarseShape;
        Bounds bounds;
        std::vector<std::size_t> members{};  ///< Of the batch, that the waiting forms merge.
        mutable bool isFineWaiting = false;
        mutable bool isCoarseWaiting = false;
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

    static bool CanMerge(const MeshRenderer& renderer);
    static std::pair<int, int> SquareOf(const Member& member);
    /// A piece whose forms wait to be merged from these members of the batch; its bounds are those that the forms will have.
    static Piece Outline(const Batch& batch, std::vector<std::size_t> members, bool hasFine);
    /// The form, merged now if it waits; null where it has no triangles. The shadow pass is given a waiting form's shape alone.
    static const Mesh* Form(const Batch& batch, const Piece& piece, bool isCoarse, bool isShadowPass);
    /// What is larger than a cell and of many triangles, merged at once and cut into sectors.
    static void CutHuge(Batch& batch);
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
