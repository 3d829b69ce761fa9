#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/render/shadow_map.h"

namespace Engine {

class Camera;

/// Draws a stage through its cameras: shadows, opaque things, sky, see-through things and the post effect.
class ScenePainter {
public:
    ScenePainter(Graphics& graphics, Stage& stage, const Quality& quality, const Signal<Camera&>& beforeCamera);

    void Paint(RenderTarget& screen);
    /// What `Paint` needs of the screen: depth only when the main camera draws straight into it.
    RenderTarget::Kind ScreenKind(Vec2 screenSize) const;

private:
    Vec2 SceneSize(Vec2 screenSize) const;
    std::shared_ptr<Material> Effect(const Camera& main) const;
    void PaintCamera(Camera& camera, RenderTarget& target);
    /// Publishes the nearest lights in view, and gives what each reaches.
    std::vector<Bounds> ChooseLights(const Viewpoint& view);
    void PaintSky(const Viewpoint& view, const std::optional<Vec3>& domeUp);
    /// Lets screen-space decals read the depth of what has been drawn so far: the target's own, while only its colour is drawn
    /// into, or else a copy. True in the first case, which `UnshareDepth` ends before anything tests depth again.
    bool ShareDepth(RenderTarget& target, const Viewpoint& view);
    void UnshareDepth(RenderTarget& target, const Viewpoint& view);
    void Develop(RenderTarget& scene, const Camera& camera, const Material& effect, RenderTarget& screen);

    Graphics& m_graphics;
    Stage& m_stage;
    const Quality& m_quality;
    const Signal<Camera&>& m_beforeCamera;
    ShadowMap m_shadows;
    DrawList m_list;
    Material m_sky;
    Material m_copy;
    std::optional<RenderTarget> m_samples;
    std::optional<RenderTarget> m_scene;       ///< Used when the picture is scaled or has a post effect.
    std::optional<RenderTarget> m_decalDepth;  ///< What screen-space decals read, when the target's own depth cannot be.
};

}  // namespace Engine
