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

bool IsStencilFree(const Material& material) {
    return material.state.stencilTest == Comparison::Always && !material.state.stencilWrite;
}

/// Whether an opaque thing of an overlay, drawn before the scene, leaves the picture as it would be if drawn after it.
bool HidesWhatFollows(const DrawList::Item& item) {
    const RenderState& state = item.material->state;
    const bool testsNearer = state.depthTest == Comparison::Less || state.depthTest == Comparison::LessEqual;
    return item.material->queue < Material::kScreenDecalQueue && state.blend == BlendMode::Opaque && state.depthWrite &&
           state.colorWrite && testsNearer && IsStencilFree(*item.material);
}

/// Whether a thing of the scene may be drawn where something nearer was drawn already, even while the graphics spare the front.
/// Screen decals are left out: they pass over nothing in the front's sliver of depth.
bool MayDrawOverFront(const DrawList::Item& item) {
    const int queue = item.material->queue;
    if (queue >= Material::kScreenDecalQueue && queue < Material::kSkyQueue) return false;
    const RenderState& state = item.material->state;
    return (state.depthTest == Comparison::Always && state.depthWrite) || state.depthTest == Comparison::Greater ||
           state.depthTest == Comparison::GreaterEqual || state.depthTest == Comparison::NotEqual;
}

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
    std::vector<Camera*> fronts;
    for (const auto& camera : cameras) {
        if (!camera->target && camera->backdrop == Backdrop::Overlay) fronts.push_back(camera.Get());
    }
    if (fronts.size() == 1) {
        PaintWithFront(*main, *fronts[0], canvas);
    } else {
        PaintCamera(*main, canvas);
        for (Camera* front : fronts) PaintCamera(*front, canvas);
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
    Gather(camera, m_list);
    const std::vector<Bounds> lit = Open(camera, target);
    if (camera.backdrop != Backdrop::Overlay) m_graphics.Clear(camera.backgroundColor);
    DrawItems(camera, target, m_list.Sorted(), lit);
    m_graphics.SetDrawsInFront(false);
    m_stage.looseMeshes.resize(sharedMeshes);
}

void ScenePainter::PaintWithFront(Camera& main, Camera& front, RenderTarget& target) {
    const size_t sharedMeshes = m_stage.looseMeshes.size();
    Gather(front, m_frontList);
    const size_t frontMeshes = m_stage.looseMeshes.size();
    Gather(main, m_list, sharedMeshes, frontMeshes);
    const std::vector<DrawList::Item>& frontItems = m_frontList.Sorted();
    const std::vector<DrawList::Item>& mainItems = m_list.Sorted();
    // What the front camera hides of the main one's opaque things is then left unshaded, as the rasteriser tests depth first.
    auto early = frontItems.begin();
    if (!std::ranges::any_of(mainItems, MayDrawOverFront)) early = std::ranges::find_if_not(frontItems, HidesWhatFollows);
    // The scene leaves the stencil as it was wherever the front things hide it.
    const auto late = std::span(early, frontItems.end());
    if (!std::ranges::all_of(late, [](const DrawList::Item& item) { return IsStencilFree(*item.material); }))
        early = frontItems.begin();

    std::vector<Bounds> lit;
    if (early != frontItems.begin()) {
        lit = Open(front, target);
        m_graphics.Clear(main.backgroundColor);
        DrawItems(front, target, std::span(frontItems.begin(), early), lit);
    }
    lit = Open(main, target);
    if (early == frontItems.begin()) m_graphics.Clear(main.backgroundColor);
    m_graphics.SetSparesFront(early != frontItems.begin());
    DrawItems(main, target, mainItems, lit);
    m_graphics.SetSparesFront(false);
    lit = Open(front, target);
    DrawItems(front, target, std::span(early, frontItems.end()), lit);
    m_graphics.SetDrawsInFront(false);
    m_stage.looseMeshes.resize(sharedMeshes);
}

void ScenePainter::Gather(Camera& camera, DrawList& list, size_t othersFirst, size_t othersEnd) {
    m_beforeCamera.Emit(camera);
    list.Begin(camera.View(), m_quality.detailDistance * std::max(kPlainFieldOfView / camera.fieldOfView, 1.f));
    m_stage.Submit(list, othersFirst, othersEnd);
}

std::vector<Bounds> ScenePainter::Open(const Camera& camera, RenderTarget& target) {
    const Viewpoint view = camera.View();
    m_graphics.SetTarget(target);
    m_graphics.SetDrawsInFront(camera.backdrop == Backdrop::Overlay);
    m_graphics.SetViewProjection(view.viewProjection);
    m_graphics.Pass().SetVector("_CameraPosition", view.position);
    return ChooseLights(view);
}

void ScenePainter::DrawItems(const Camera& camera, RenderTarget& target, std::span<const DrawList::Item> items,
                             const std::vector<Bounds>& lit) {
    const Viewpoint view = camera.View();
    bool needsSky = camera.backdrop == Backdrop::Sky;
    bool needsDepth = camera.backdrop != Backdrop::Overlay;
    bool readsDepth = false;
    std::optional<Vec3> domeUp;
    for (const DrawList::Item& item : items) {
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
    m_graphics.Pass().SetFloat("_FrontDepth", Graphics::kFrontDepth);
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
