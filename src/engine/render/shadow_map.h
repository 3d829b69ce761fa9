#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/patch_layout.h"
#include "engine/render/quality.h"

namespace Engine {

struct Lighting;
struct Stage;

/// The sun's view of the ground around the camera. The static scenery is drawn again only when it changes or the camera has
/// walked some way; each frame puts back the blocks of it that moving things were drawn over, which were set aside in a small
/// texture, and draws just those things again.
class ShadowMap {
public:
    ShadowMap();

    /// Leaves the map and its keywords in the properties of the pass.
    void Update(Graphics& graphics, Stage& stage, const Viewpoint& camera, const Quality& quality);
    void ForgetScenery() { m_sun.reset(); }
    /// Gives back the maps' memory until shadows are drawn again.
    void Release();

private:
    /// What the kept copy depends on, besides its centre.
    struct Setup {
        Vec3 towardsSun{0};
        float reach = 0;  ///< Metres from the centre that the map covers.
        int size = 0;
        LayerMask layers;

        bool operator==(const Setup&) const = default;
    };

    void Aim(Vec3 center);
    void DrawScenery(Graphics& graphics, const Stage& stage, float detailDistance);
    void DrawMovers(Graphics& graphics, const Stage& stage, const Viewpoint& camera, float detailDistance);
    void DrawListed(Graphics& graphics);
    /// Copies the scenery under `m_covered` aside before moving things are drawn over it.
    void SetAside();
    Mat4 WorldToMap() const;

    Material m_material;
    Setup m_setup;
    std::optional<Viewpoint> m_sun;
    std::optional<RenderTarget> m_map;
    std::optional<RenderTarget> m_aside;  ///< The scenery under the moving things, made only as large as they need.
    std::vector<Patch> m_covered;         ///< Where the map differs from the scenery's.
    std::vector<glm::ivec2> m_asideAt;    ///< Where each block of `m_covered` is kept in `m_aside`.
    DrawList m_list;
};

}  // namespace Engine
