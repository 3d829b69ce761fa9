#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Triangles cut into runs of indices, one run for each material that draws them. The game draws one mesh per material
/// (`Submesh` cuts one out for a renderer of its own); the runs are what combining meshes by material needs.
struct SubmeshedMesh {
    /// `count` indices from `start`.
    struct Range {
        int start = 0;
        int count = 0;

        bool operator==(const Range&) const = default;
    };

    SubmeshedMesh() = default;
    /// A whole mesh as one run; none when it has no triangles.
    explicit SubmeshedMesh(MeshData whole);

    int SubmeshCount() const { return static_cast<int>(submeshes.size()); }
    /// The triangles of one run alone, with only the vertices they use.
    MeshData Submesh(int index) const;
    void Clear();

    MeshData data;
    std::vector<Range> submeshes;
};

/// A mesh to combine, where it stands, and the material of each of its runs.
class CombineInput {
public:
    CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                 const Mat4& transform);
    CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials);
    CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials, Vec3 position);
    CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials, Vec3 position,
                 Quat rotation);
    CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials, Vec3 position,
                 Quat rotation, Vec3 scale);

    /// One for each run of the mesh: those beyond are dropped, those missing are empty.
    std::span<const std::shared_ptr<Material>> materials() const { return m_materials; }

    std::shared_ptr<const SubmeshedMesh> mesh;
    Mat4 transform{1};

private:
    std::vector<std::shared_ptr<Material>> m_materials;
};

/// Merges meshes into one with a run for each material. A tool for making scenery ahead of time: the game never calls it.
class MeshCombiner {
public:
    /// One run of one input, placed by its input's matrix.
    struct CombineInstance {
        std::shared_ptr<const SubmeshedMesh> mesh;
        int subMeshIndex = 0;
        Mat4 transform{1};
    };

    /// The runs that share a material, and the mesh they merge into.
    struct MaterialGroup {
        std::shared_ptr<SubmeshedMesh> mesh;
        std::vector<CombineInstance> combineInstances;
    };

    /// Replaces `mesh` by every input's triangles, one run for each material in the order each first appears, and gives
    /// the materials in that order.
    static void CombineByMaterial(SubmeshedMesh& mesh, std::span<const CombineInput> meshData,
                                  std::vector<std::shared_ptr<Material>>& materials);
};

}  // namespace Orv
