#pragma once

#include <optional>
#include <span>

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
    /// The main camera with an overlay's camera, whose opaque things are drawn first when that leaves the picture the same.
    void PaintWithFront(Camera& main, Camera& front, RenderTarget& target);
    /// Lets the camera's followers add what they draw for it, and lists what it sees, but for the loose meshes from `othersFirst`
    /// to `othersEnd`.
    void Gather(Camera& camera, DrawList& list, size_t othersFirst = 0, size_t othersEnd = 0);
    /// Starts drawing through a camera, and gives what each of the lights that it publishes reaches.
    std::vector<Bounds> Open(const Camera& camera, RenderTarget& target);
    void DrawItems(const Camera& camera, RenderTarget& target, std::span<const DrawList::Item> items,
                   const std::vector<Bounds>& lit);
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
    DrawList m_frontList;  ///< The overlay's, while the main camera's is drawn.
    Material m_sky;
    Material m_copy;
    std::optional<RenderTarget> m_samples;
    std::optional<RenderTarget> m_scene;       ///< Used when the picture is scaled or has a post effect.
    std::optional<RenderTarget> m_decalDepth;  ///< What screen-space decals read, when the target's own depth cannot be.
};

}  // namespace Engine
