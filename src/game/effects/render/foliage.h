#pragma once

#include <map>

#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Engine {
class RenderSystem;
class Camera;
class MeshRenderer;
}  // namespace Engine

namespace Orv {

/// Grows the opaque part of a picture into its see-through border, so that filtering never bleeds the border's colour in.
namespace TextureDilation {

/// Runs `padding` passes and uploads the texture again.
void Dilation(Texture& texture, int padding);
/// One pass: each see-through pixel beside opaque ones takes their alpha-weighted colour and becomes opaque.
void Dilate(Bitmap& pixels);
/// Rewrites the texture's own pixels unchanged and uploads it.
void Apply(Texture& texture, int padding, bool tiled);

}  // namespace TextureDilation

/// Draws the objects of chosen layers once more for every camera with a material that lays their shadows on the ground, while
/// there is no shadow map.
class FakeShadows final : public Component {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;
    void RenderShadows(Camera& camera);

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { m_drawing = {}; }

    std::shared_ptr<Material> m_shadowsMaskMaterial;
    LayerMask m_layerMask;
    Subscription m_drawing;
    RenderSystem* m_renderer = nullptr;
};

/// Shows a plant's mesh as a copy with its bend data in the vertex colours, shared by every plant of that mesh.
class Foliage final : public Component {
public:
    /// A copy named after the mesh: green takes the third texture coordinates' first value and blue the height.
    static std::shared_ptr<Mesh> ModifiedMesh(const Mesh& mesh);
    /// Blue grows with the square of the height above the origin, alpha is the distance from it.
    static void CalculateBendFactor(Mesh& mesh);
    /// The copy shown for a mesh, while any plant shows it.
    static std::shared_ptr<Mesh> StoredCopy(const Mesh* source);

    void AdjustMesh();

private:
    /// The copy of a source mesh and how many plants show it.
    struct Stored {
        std::shared_ptr<Mesh> copy;
        int users = 0;
    };

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    static std::map<const Mesh*, Stored>& StoredMeshes();

    Handle<MeshRenderer> m_filter;
    std::shared_ptr<Mesh> m_source;
};

/// Where a rope hangs from, as kept with the level.
class RopeAnchor final : public Component {
public:
    void Describe(Fields& fields) override;
    int numSegments = 5;
    float length = 5;  ///< Metres.
};

/// A rope's line, as kept with the level.
class RopeLine final : public Component {
public:
    void Describe(Fields& fields) override;
    float Dt = 0;  ///< Seconds.
};

}  // namespace Orv
