#include "engine/render/scene_painter.h"

#include "engine/render/camera.h"
#include "engine/render/point_light.h"
#include "engine/render/sky_cover.h"
#include "engine/render/stage.h"

namespace Engine {
namespace {

constexpr int kMaxLights = 4;
constexpr float kPlainFieldOfView = 60;  ///< A narrower one brings things nearer, and so keeps them fine for longer.
constexpr PropertyId kPointLights = "POINT_LIGHTS";
constexpr PropertyId kSmoothEdges = "SMOOTH_EDGES";

}  // namespace

ScenePainter::ScenePainter(Graphics& graphics, Stage& stage, const Quality& quality, const Signal<Camera&>& beforeCamera)
    : m_graphics(graphics),
      m_stage(stage),
      m_quality(quality),
      m_beforeCamera(beforeCamera),
      m_sky("Sky", {.depthWrite = false, .cull = CullMode::Off}),
      m_copy("Post", RenderState::Flat(BlendMode::Opaque)) {}

void ScenePainter::Paint(RenderTarget& screen) {
    m_stage.scenery.SetDetailDistance(m_quality.detailDistance);
    if (m_stage.scenery.Update()) m_shadows.ForgetScenery();
    if (!m_quality.shadows) m_shadows.Release();
    m_graphics.Pass().Clear();
    m_graphics.Pass().SetKeyword("HIGHLIGHTS", m_quality.highlights);
    m_graphics.Pass().SetKeyword("VERTEX_LIGHT", m_quality.vertexLight);
    m_stage.CurrentLighting().Publish(m_graphics.Pass());

    const Handle<Camera> main = m_stage.MainCamera();
    if (main && m_quality.shadows) m_shadows.Update(m_graphics, m_stage, main->View(), m_quality);
    std::vector<Handle<Camera>> cameras = m_stage.cameras;
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->order; });
    for (const auto& camera : cameras) {
        if (camera->target) PaintCamera(*camera, *camera->target);
    }
    if (!main) {
        m_graphics.SetTarget(screen);
        return m_graphics.Clear(Color::Black());
    }

    const Vec2 size = SceneSize(screen.Size());
    const auto effect = Effect(*main);
    RenderTarget& scene = effect || size != screen.Size() ? Fit(m_scene, size) : screen;
    // With a post pass the edges are smoothed there, at one sample a pixel: four samples would cost the software rasteriser half
    // of a frame. Without one, the scene is multisampled.
    const bool smoothInPost = m_quality.antiAliasing && effect;
    RenderTarget& canvas = m_quality.antiAliasing && !effect ? Fit(m_samples, size, RenderTarget::Kind::Multisampled) : scene;
    // A target that this way of drawing does not use gives its memory back until it is needed again.
    if (m_samples && &canvas != &*m_samples) m_samples.reset();
    if (m_scene && &scene != &*m_scene) m_scene.reset();
    PaintCamera(*main, canvas);
    for (const auto& camera : cameras) {
        if (!camera->target && camera->backdrop == Backdrop::Overlay) PaintCamera(*camera, canvas);
    }
    if (&canvas != &scene) canvas.CopyColorTo(scene);
    if (&canvas != &scene && effect && effect->HasKeyword("DEPTH_OF_FIELD")) canvas.CopyDepthTo(scene, {0, 0, size.x, size.y});
    m_graphics.Pass().SetKeyword(kSmoothEdges, smoothInPost);
    if (&scene != &screen) Develop(scene, *main, effect ? *effect : m_copy, screen);
    m_graphics.Pass().SetKeyword(kSmoothEdges, false);
}

RenderTarget::Kind ScenePainter::ScreenKind(Vec2 screenSize) const {
    const Handle<Camera> main = m_stage.MainCamera();
    const bool drawsOnScreen = main && !Effect(*main) && !m_quality.antiAliasing && SceneSize(screenSize) == screenSize;
    return drawsOnScreen ? RenderTarget::Kind::Plain : RenderTarget::Kind::Picture;
}

Vec2 ScenePainter::SceneSize(Vec2 screenSize) const {
    return glm::round(screenSize * Clamp(m_quality.renderScale, 0.25f, 1.f));
}

std::shared_ptr<Material> ScenePainter::Effect(const Camera& main) const {
    return m_quality.postProcessing ? main.postEffect : nullptr;
}

void ScenePainter::PaintCamera(Camera& camera, RenderTarget& target) {
    const size_t sharedMeshes = m_stage.looseMeshes.size();
    m_beforeCamera.Emit(camera);
    const Viewpoint view = camera.View();
    m_list.Begin(view, m_quality.detailDistance * std::max(kPlainFieldOfView / camera.fieldOfView, 1.f));
    m_stage.Submit(m_list);

    m_graphics.SetTarget(target);
    m_graphics.SetDrawsInFront(camera.backdrop == Backdrop::Overlay);
    if (camera.backdrop != Backdrop::Overlay) m_graphics.Clear(camera.backgroundColor);
    m_graphics.SetViewProjection(view.viewProjection);
    m_graphics.Pass().SetVector("_CameraPosition", view.position);
    const std::vector<Bounds> lit = ChooseLights(view);

    bool needsSky = camera.backdrop == Backdrop::Sky;
    bool needsDepth = camera.backdrop != Backdrop::Overlay;
    bool readsDepth = false;
    std::optional<Vec3> domeUp;
    for (const DrawList::Item& item : m_list.Sorted()) {
        const int queue = item.material->queue;
        if (queue >= Material::kScreenDecalQueue && queue < Material::kSkyQueue && std::exchange(needsDepth, false))
            readsDepth = ShareDepth(target, view);
        if (queue >= Material::kSkyQueue && std::exchange(readsDepth, false)) UnshareDepth(target, view);
        if (queue >= Material::kSkyQueue && std::exchange(needsSky, false)) PaintSky(view, domeUp);
        if (item.material->hidesUpperSky && queue < Material::kSkyQueue) domeUp = Vec3(item.options.transform[1]);
        m_graphics.Pass().SetKeyword(
            kPointLights, std::ranges::any_of(lit, [&](const Bounds& reach) { return reach.Intersects(item.bounds); }));
        m_graphics.Draw(*item.mesh, *item.material, item.options);
    }
    if (readsDepth) UnshareDepth(target, view);
    if (needsSky) PaintSky(view, domeUp);
    m_graphics.SetDrawsInFront(false);
    m_stage.looseMeshes.resize(sharedMeshes);
}

std::vector<Bounds> ScenePainter::ChooseLights(const Viewpoint& view) {
    std::vector<const PointLight*> lights;
    for (const auto& light : m_stage.lights) {
        if (light->Brightness() > 0 && light->range > 0 && view.Sees(light->Reach())) lights.push_back(light.Get());
    }
    std::ranges::stable_sort(lights, {}, [&](const PointLight* light) { return view.DistanceTo(light->Reach()); });
    lights.resize(std::min<size_t>(lights.size(), Clamp(m_quality.pointLights, 0, kMaxLights)));

    Mat4 places(0);
    Mat4 colors(0);
    std::vector<Bounds> reaches;
    for (const PointLight* light : lights) {
        const Color color = light->color * light->color * light->Brightness();
        places[reaches.size()] = Vec4(light->Owner().Position(), 1 / (light->range * light->range));
        colors[reaches.size()] = Vec4(color.r, color.g, color.b, 0);
        reaches.push_back(light->Reach());
    }
    m_graphics.Pass().SetMatrix("_LightPositions", places);
    m_graphics.Pass().SetMatrix("_LightColors", colors);
    return reaches;
}

bool ScenePainter::ShareDepth(RenderTarget& target, const Viewpoint& view) {
    const bool isReadable = target.GetKind() == RenderTarget::Kind::Plain;
    if (isReadable) {
        // The decals draw over the colour alone and read the depth itself, which needs no copy to be kept.
        m_decalDepth.reset();
        m_graphics.SetTarget(target, true);
        m_graphics.Pass().SetTexture("_SceneDepth", target.DepthTexture());
    } else {
        RenderTarget& copy = Fit(m_decalDepth, target.Size(), RenderTarget::Kind::DepthCopy);
        target.CopyDepthTo(copy, {0, 0, target.Size().x, target.Size().y});
        m_graphics.SetTarget(target);
        m_graphics.Pass().SetTexture("_SceneDepth", copy.DepthTexture());
    }
    m_graphics.SetViewProjection(view.viewProjection);
    m_graphics.Pass().SetMatrix("_ClipToWorld", glm::inverse(view.viewProjection));
    return isReadable;
}

void ScenePainter::UnshareDepth(RenderTarget& target, const Viewpoint& view) {
    // Depth is tested and written again from here on, so no shader may read it any longer.
    m_graphics.Pass().SetTexture("_SceneDepth", nullptr);
    m_graphics.SetTarget(target);
    m_graphics.SetViewProjection(view.viewProjection);
}

void ScenePainter::PaintSky(const Viewpoint& view, const std::optional<Vec3>& domeUp) {
    const Mat4 clipToDirection = glm::mat4_cast(view.rotation) * glm::inverse(view.projection);
    // Once a dome hides the upper half, the plain sky there would only fail its depth test against the dome, and on the software
    // rasteriser that test costs about as much as drawing the dome.
    const std::optional<Rect> open = domeUp ? BelowHorizon(clipToDirection, *domeUp, m_graphics.TargetSize()) : std::nullopt;
    if (domeUp && !open) return;
    m_sky.SetMatrix("_ClipToDirection", clipToDirection);
    m_graphics.SetClip(open);
    m_graphics.Cover(m_sky);
    m_graphics.SetClip(std::nullopt);
}

void ScenePainter::Develop(RenderTarget& scene, const Camera& camera, const Material& effect, RenderTarget& screen) {
    PropertyBlock inputs;
    inputs.SetTexture("_SceneColor", scene.ColorTexture());
    inputs.SetTexture("_SceneDepth", scene.DepthTexture());
    inputs.SetVector("_SceneTexel", Vec4(scene.Size(), 1.f / scene.Size()));
    inputs.SetVector("_ClipPlanes", Vec3(camera.nearClip, camera.farClip, 0));
    m_graphics.SetTarget(screen);
    m_graphics.Cover(effect, &inputs);
}

}  // namespace Engine
