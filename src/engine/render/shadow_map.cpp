#include "engine/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/stage.h"

namespace Engine {
namespace {

constexpr float kSlack = 0.15f;       ///< Of the reach: how far the camera may move before the map follows.
constexpr float kHeadroom = 14;       ///< Metres above and below the camera that receive shadows.
constexpr float kCasterRange = 120;   ///< Metres towards the sun.
constexpr float kLongestShadow = 12;  ///< Metres, of a moving thing.

}  // namespace

ShadowMap::ShadowMap() : m_material("Depth", {.cull = CullMode::Off, .depthOffset = 2}) {}

void ShadowMap::Update(Graphics& graphics, Stage& stage, const Viewpoint& camera, const Quality& quality) {
    const Lighting& lighting = stage.CurrentLighting();
    const Setup setup{lighting.TowardsSun(), std::max(quality.shadowDistance, 1.f), quality.shadowMapSize, camera.layers};
    if (setup.size != m_setup.size) {
        m_scenery.emplace(setup.size, setup.size, RenderTarget::Kind::ShadowMap);
        m_complete.emplace(setup.size, setup.size, RenderTarget::Kind::ShadowMap);
    }
    const int trianglesBefore = graphics.Stats().triangles;
    const float slack = setup.reach * kSlack;
    if (std::exchange(m_setup, setup) != setup || !m_sun || Distance(m_sun->position, camera.position) > slack) {
        Aim(camera.position);
        DrawScenery(graphics, stage, quality.detailDistance + slack);
    }
    DrawMovers(graphics, stage, camera, quality.detailDistance);
    graphics.Stats().shadowTriangles += std::exchange(graphics.Stats().triangles, trianglesBefore) - trianglesBefore;

    PropertyBlock& pass = graphics.Pass();
    pass.SetKeyword("SHADOWS", true);
    pass.SetKeyword("SOFT_SHADOWS", quality.softShadows);
    pass.SetTexture("_ShadowMap", m_complete->DepthTexture());
    pass.SetMatrix("_ShadowMatrix", WorldToMap());
    pass.SetVector("_Shadow", Vec3(2 * (setup.reach + slack) / setup.size, 1.f / setup.size, 1 / (setup.reach * setup.reach)));
}

void ShadowMap::Release() {
    m_sun.reset();
    m_scenery.reset();
    m_complete.reset();
    m_touched.clear();
    m_setup = {};
}

void ShadowMap::Aim(Vec3 center) {
    // A low sun sees the ground foreshortened, so the map need not be as tall as it is wide.
    const float radius = m_setup.reach * (1 + kSlack);
    const Vec2 half(radius, std::min(radius * std::abs(m_setup.towardsSun.y) + kHeadroom, radius));
    const Quat rotation = LookRotation(-m_setup.towardsSun);

    // Moving by whole texels keeps the edges of shadows where they were.
    const Vec2 texel = 2.f * half / static_cast<float>(m_setup.size);
    const Vec3 seen = Inverse(rotation) * center;
    const Vec3 snapped(glm::round(Vec2(seen) / texel) * texel, seen.z);
    m_sun.emplace(rotation * snapped, rotation, glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kCasterRange, radius),
                  m_setup.layers);
}

void ShadowMap::DrawScenery(Graphics& graphics, const Stage& stage, float detailDistance) {
    m_list.Begin(*m_sun, detailDistance);
    stage.scenery.Submit(m_list, true);
    graphics.SetTarget(*m_scenery);
    graphics.Clear(std::nullopt);
    DrawListed(graphics);
    m_touched = {Rect::FromMinMax(Vec2(0), m_scenery->Size())};
}

void ShadowMap::DrawMovers(Graphics& graphics, const Stage& stage, const Viewpoint& camera, float detailDistance) {
    for (const Rect& patch : std::exchange(m_touched, {})) m_scenery->CopyDepthTo(*m_complete, patch);

    m_list.Begin(camera, detailDistance / 2);
    for (const auto& renderer : stage.renderers) {
        if (renderer->shadows == ShadowCasting::Off || !renderer->IsDrawable()) continue;
        if (!camera.layers.Contains(renderer->Owner().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        Bounds withShadow = bounds;
        withShadow.Encapsulate({bounds.center - m_setup.towardsSun * kLongestShadow, bounds.extents});
        if (camera.DistanceTo(bounds) > std::min(m_setup.reach, renderer->cullDistance) || !camera.Sees(withShadow)) continue;
        renderer->Submit(m_list, bounds);
        const Bounds onMap = bounds.Transformed(WorldToMap());
        m_touched.push_back(
            Rect::FromMinMax(Vec2(onMap.Min()) * m_complete->Size() - 1.f, Vec2(onMap.Max()) * m_complete->Size() + 1.f));
    }
    graphics.SetTarget(*m_complete);
    DrawListed(graphics);
}

void ShadowMap::DrawListed(Graphics& graphics) {
    graphics.SetViewProjection(m_sun->viewProjection);
    for (const DrawList::Item& item : m_list.Sorted()) {
        if (item.material->queue < Material::kSkyQueue) graphics.Draw(*item.mesh, m_material, item.options);
    }
}

Mat4 ShadowMap::WorldToMap() const {
    return Compose(Vec3(0.5f), Quat(1, 0, 0, 0), Vec3(0.5f)) * m_sun->viewProjection;
}

}  // namespace Engine
