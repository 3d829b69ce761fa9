#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl_name.h"

namespace Engine {

Bounds BoundsOf(std::span<const Vec3> points);

/// Triangles. Each per-vertex list is empty or as long as `positions`; the comments give its name in shaders.
struct MeshData {
    std::vector<Vec3> positions;           ///< `aPosition`
    std::vector<Vec3> normals;             ///< `aNormal`
    std::vector<Color> colors;             ///< `aColor`; white when absent.
    std::array<std::vector<Vec4>, 4> uvs;  ///< `aUv0` to `aUv3`. Recipes write (u, v, surface, bend) and (gloss, glow, tint).
    std::vector<Vec4> tangents;            ///< `aTangent`
    std::vector<std::uint8_t> bones;       ///< `aBone`: the one bone that the vertex follows, and whose space it is in.
    std::vector<std::uint32_t> indices;    ///< Three a triangle, clockwise when seen from the front.
    std::vector<std::string> boneNames;    ///< The empty name stands for the renderer's own object.

    /// Empties every list and keeps its memory.
    void Clear();
    /// Gives back what the lists hold beyond their length, which growing them one triangle at a time leaves behind.
    void ShrinkToFit();
    /// Makes room at once for the lists that appending each of `parts` would give, so that they are not grown on the way.
    void Reserve(std::span<const MeshData* const> parts);
    /// Adds another's triangles, moved by `transform`, which may mirror them. Bones are matched by name.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1));
    /// Adds a vertex of another to the end of each list that the other has, for a mesh of some of its triangles.
    void AddVertexOf(const MeshData& other, std::uint32_t vertex);
    /// Adds two triangles over the last four vertices, which run clockwise.
    void CloseQuad();
    void RecalculateNormals();
    void RecalculateTangents();
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// Geometry that code can read and rewrite. It reaches the graphics card when it is first drawn, and again after a change.
class Mesh : public Asset {
public:
    static constexpr size_t kMaxBones = 40;  ///< The length of `_Bones` in vertex.glsl.
    /// Builds the copy again, just as it was first made.
    using Builder = std::function<MeshData()>;

    Mesh() = default;
    explicit Mesh(MeshData data, std::shared_ptr<Mesh> coarse = nullptr);

    /// Builds the mesh from its recipe.
    void Describe(Fields& fields) override;

    /// Builds the copy again where it was let go and the mesh has a builder; throws for one whose copy has gone to the graphics
    /// card for good.
    const MeshData& Data() const;
    /// The data, to be changed before the next draw. The coarse version no longer matches and is dropped, and so does the
    /// builder. Throws as `Data`.
    MeshData& Edit();
    const Bounds& LocalBounds() const;
    int IndexCount() const { return m_isCopyGone ? m_indexCount : static_cast<int>(m_data.indices.size()); }
    bool HasColors() const { return m_isCopyGone ? m_hasColors : !m_data.colors.empty(); }
    bool HasBones() const { return m_isCopyGone ? m_hasBones : !m_data.bones.empty(); }

    /// For a mesh that no code reads back: its copy, and its coarse version's, are let go once they are on the graphics card.
    void LetGoOfCopyWhenDrawn();
    /// Gives the mesh the means to build its copy again, so that it may let go of it while nothing reads it: such a mesh without
    /// bones lets go of it once it is on the graphics card.
    void BuildCopyWith(Builder builder) { m_builder = std::move(builder); }
    /// Lets go of the copy, and of the coarse version's, where they can be built again: the next read or upload builds them anew.
    /// Only while no reference that `Data` gave is still in use.
    void LetGoOfCopy() const;
    /// The version for distant views: the mesh itself when there is none.
    const Mesh& Coarse() const { return m_coarse ? *m_coarse : *this; }

    void Bind() const;

private:
    void Upload() const;
    /// Builds the copy again where it was let go.
    void RestoreCopy() const;
    /// Keeps what is asked of the mesh without its copy, and lets go of the copy.
    void ForgetCopy() const;

    mutable MeshData m_data;  ///< Mutable so that a draw can let go of it.
    std::shared_ptr<Mesh> m_coarse;
    mutable std::optional<Bounds> m_bounds;
    mutable GlName m_layout;
    mutable GlName m_vertices;
    mutable GlName m_indices;
    mutable bool m_isStale = true;
    bool m_letsGoOfCopy = false;
    mutable bool m_isCopyGone = false;
    mutable int m_indexCount = 0;  ///< While the copy is gone.
    mutable bool m_hasColors = false;
    mutable bool m_hasBones = false;
    Builder m_builder;
};

}  // namespace Engine
