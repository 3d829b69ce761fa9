#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/quality.h"

namespace Engine {

struct Lighting;
struct Stage;

/// The sun's view of the ground around the camera. The static scenery is drawn into a kept copy, and again only when it changes
/// or the camera has walked some way; each frame restores the patch that moving things covered and draws just those.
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
    Mat4 WorldToMap() const;

    Material m_material;
    Setup m_setup;
    std::optional<Viewpoint> m_sun;
    std::optional<RenderTarget> m_scenery;
    std::optional<RenderTarget> m_complete;
    std::vector<Rect> m_touched;  ///< Where the complete map differs from the scenery's.
    DrawList m_list;
};

}  // namespace Engine
