#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/core/enum.h"
#include "engine/render/decals/decal_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"

namespace Engine {
class World;
}

namespace Engine::Decals {

/// A picture stuck onto the scene. Its box is -1 to +1 on every axis of its object; the picture faces +y. The picture is its
/// sprite, or without one the main texture of its renderer's material.
class DecalBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// Every decal in the world builds again.
    static void RebuildAllDecals(World& world);
    /// Matches the object's x and z scale to the picture's aspect, keeping their mean; nothing without a picture.
    void FixDecalSizeRatio();

    virtual void UpdateDecal();

    MeshRenderer& Renderer();
    bool IsValid();
    int VertexCount();
    int TrianglesCount();
    /// The main texture of the renderer's material, if any.
    std::shared_ptr<Texture> TextureFromMaterial();
    /// The sprite's texture, or without a sprite the material's.
    std::shared_ptr<Texture> CurrentTexture();
    /// The picture's region of its texture, in texture units: x, y, width, height; all of it without a sprite.
    Vec4 RectUV() const;
    /// The sprite's name, else its texture's, else "None".
    std::string SpriteName();
    /// The object's name, the picture's in brackets, and this decal's number.
    std::string MeshName();

    Color color{1, 1, 1, 1};
    int sortingOrder = 0;  ///< Among decals, higher draws later.
    std::shared_ptr<Sprite> sprite;
    bool NeedUpdate = true;

protected:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    std::shared_ptr<Mesh> decalMesh;

private:
    int m_number = 0;
};

ENUM(DecalType, Cropped, Flat);
ENUM(LodsMode, UseAll, UseFirst, UseLast, IgnoreAll);

/// A decal that is a mesh of its own, cut from the surfaces in its box when the map loads.
class MeshDecal : public DecalBase {
public:
    void Describe(Fields& fields) override;
    void UpdateDecal() override;
    virtual std::optional<MeshData> BuildDecalMesh();

    /// The box in the world.
    Bounds decalAABB() const;
    void RefreshAffectedMeshFilters();
    /// The renderers of the detail levels that `lodsMode` leaves out, each once.
    std::vector<MeshRenderer*> GetExcludedMeshFiltersByLods() const;
    /// The receivers merged into one mesh in the decal's space.
    MeshData GetCombinedMesh() const;
    std::optional<MeshData> BuildCroppedMesh(const MeshData& combinedMesh);
    std::optional<MeshData> BuildFlatMesh(const MeshData& combinedMesh);

    DecalType decalType = DecalType::Cropped;
    LayerMask layerMask = LayerMask::OfLayer(0);
    LodsMode lodsMode = LodsMode::UseFirst;
    bool castOnlyOnStaticObjects = false;
    bool ignoreByQueueThreshold = true;
    int queueThreshold = 2500;
    float angleThreshold = 90;    ///< Degrees between a surface's normal and the decal's direction above which it is left out.
    float pushDistance = 0.001f;  ///< Metres along the normals, so that the decal lies above its surface.
    bool smoothNormals = false;
    FalloffSettings falloffSettings;
    std::vector<MeshRenderer*> AffectedMeshFilters;
    std::vector<Edge> OpenEdges;

protected:
    void OnFirstFrame() override;
};

/// A decal drawn as its box, whose material lays the picture on whatever lies inside it, moving things too.
class ScreenSpaceDecal final : public DecalBase {
public:
    static const std::array<Vec3, 8> defaultVertices;

    void UpdateDecal() override;
    /// The box from -1 to +1, with the picture's tiling and offset in the first texture coordinates.
    std::shared_ptr<Mesh> GenerateDecalMesh() const;
    void UpdateMeshColor();
    void UpdateMeshUV();
    /// Tiling in x and y, then offset in x and y, of the picture within its texture.
    Vec4 GetTilingOffset() const;
};

/// A mesh decal that only keeps the receiver triangles touching its box, sorted out on worker threads.
class MeshDecalJob final : public MeshDecal {
public:
    std::optional<MeshData> BuildDecalMesh() override;
};

}  // namespace Engine::Decals
