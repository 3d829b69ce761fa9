#include "engine/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/stage.h"

namespace Engine {
namespace {

constexpr float kSlack = 0.15f;       ///< Of the reach: how far the camera may move before the map follows.
constexpr float kHeadroom = 14;       ///< Metres above and below the camera that receive shadows.
constexpr float kCasterRange = 120;   ///< Metres towards the sun.
constexpr float kLongestShadow = 12;  ///< Metres, of a moving thing.
constexpr int kAsideShare = 4;        ///< The texture that holds the covered scenery is this many times narrower than the map.
constexpr int kAsideRowStep = 64;     ///< Texels: it is made taller by this much at a time.

}  // namespace

ShadowMap::ShadowMap() : m_material("Depth", {.cull = CullMode::Off, .depthOffset = 2}) {}

void ShadowMap::Update(Graphics& graphics, Stage& stage, const Viewpoint& camera, const Quality& quality) {
    const Lighting& lighting = stage.CurrentLighting();
    const Setup setup{lighting.TowardsSun(), std::max(quality.shadowDistance, 1.f), quality.shadowMapSize, camera.layers};
    if (setup.size != m_setup.size) {
        m_map.emplace(setup.size, setup.size, RenderTarget::Kind::ShadowMap);
        m_aside.reset();
        m_covered.clear();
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
    pass.SetTexture("_ShadowMap", m_map->DepthTexture());
    pass.SetMatrix("_ShadowMatrix", WorldToMap());
    pass.SetVector("_Shadow", Vec3(2 * (setup.reach + slack) / setup.size, 1.f / setup.size, 1 / (setup.reach * setup.reach)));
}

void ShadowMap::Release() {
    m_sun.reset();
    m_map.reset();
    m_aside.reset();
    m_covered.clear();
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
    graphics.SetTarget(*m_map);
    graphics.Clear(std::nullopt);
    DrawListed(graphics);
    // Nothing covers the new scenery yet, and what was set aside belongs to the old.
    m_covered.clear();
    m_aside.reset();
}

void ShadowMap::DrawMovers(Graphics& graphics, const Stage& stage, const Viewpoint& camera, float detailDistance) {
    for (size_t index = 0; index < m_covered.size(); ++index)
        m_aside->CopyDepthTo(*m_map, m_asideAt[index], m_covered[index].size, m_covered[index].corner);
    m_covered.clear();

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
        const Vec2 mapSize = m_map->Size();
        const glm::ivec2 low(glm::clamp(glm::floor(Vec2(onMap.Min()) * mapSize - 1.f), Vec2(0), mapSize));
        const glm::ivec2 high(glm::clamp(glm::ceil(Vec2(onMap.Max()) * mapSize + 1.f), Vec2(0), mapSize));
        if (high.x > low.x && high.y > low.y) m_covered.push_back({low, high - low});
    }
    SetAside();
    graphics.SetTarget(*m_map);
    DrawListed(graphics);
}

void ShadowMap::SetAside() {
    if (m_covered.empty()) return;
    const int size = m_map->Width();
    std::optional<PatchLayout> layout = LayOutPatches(m_covered, size / kAsideShare, size, kAsideRowStep);
    if (!layout) {
        // What does not fit is kept where it lies on the map, in a texture as large as it.
        layout = PatchLayout{.size = glm::ivec2(size)};
        for (const Patch& patch : m_covered) layout->corners.push_back(patch.corner);
    }
    // The texture grows and does not shrink until the scenery is drawn again, so that it is not made anew each frame.
    if (!m_aside || m_aside->Width() < layout->size.x || m_aside->Height() < layout->size.y) {
        const glm::ivec2 grown = m_aside ? glm::max(layout->size, glm::ivec2(m_aside->Width(), m_aside->Height())) : layout->size;
        m_aside.emplace(grown.x, grown.y, RenderTarget::Kind::ShadowMap);
    }
    m_asideAt = std::move(layout->corners);
    for (size_t index = 0; index < m_covered.size(); ++index)
        m_map->CopyDepthTo(*m_aside, m_covered[index].corner, m_covered[index].size, m_asideAt[index]);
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
