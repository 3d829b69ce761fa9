/*
 * Each late frame, measures how much of the main camera's picture height the group fills, turns
 * that share into a level, and switches renderers only when the level differs from the last.
 * Between changes it leaves the renderers' enabled flags alone.
 */
#include "engine/render/lod_group.h"

#include <algorithm>
#include <optional>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

void LodLevel::Describe(Fields& fields) {
    fields.Required("screenHeight", screenHeight);
    fields.Required("renderers", renderers);
}

void LodGroup::Describe(Fields& fields) {
    fields.Required("levels", m_levels);
    fields.Optional("size", m_size);
    fields.Optional("localReferencePoint", m_localReferencePoint);
}

// The first match wins, so thresholds must fall from level to level. With 0.5, 0.2 and 0.05, a
// share of 0.3 gives level 1 and 0.01 gives `kCulled`.
int LodGroup::LevelFor(float screenShare) const {
    for (int level = 0; level < std::ssize(m_levels); ++level) {
        if (screenShare >= m_levels[level].screenHeight) return level;
    }
    return kCulled;
}

float LodGroup::ScreenShare(const Camera& camera) const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float size = m_size * std::max({scale.x, scale.y, scale.z});
    // The orthographic size is half the picture's height, and distance plays no part: a size of 2
    // at 5 covers 0.2.
    if (camera.orthographicSize > 0) return size / (2 * camera.orthographicSize);
    const float distance = Distance(camera.Owner().Position(), Owner().TransformPoint(m_localReferencePoint));
    // At 10 metres, a 60 degree view is about 11.5 metres high, so a size of 2 covers about 0.17.
    const float pictureHeight = 2 * distance * std::tan(camera.fieldOfView * kDegToRad / 2);
    // A camera right at the reference point gets an infinite share, and so the first level.
    return pictureHeight > 0 ? size / pictureHeight : kInfinity;
}

void LodGroup::Choose(const Camera& camera) {
    const int level = LevelFor(ScreenShare(camera));
    // The starting value matches no level, not even `kCulled`, so the first choice is always
    // carried out.
    if (level != m_currentLevel) Show(level);
}

void LodGroup::OnLateFrame() {
    // The main camera changes as scenes come and go, so it is asked for when it is needed.
    if (const Camera* camera = GetWorld().Get<RenderSystem>().Contents().MainCamera()) Choose(*camera);
}

void LodGroup::RecalculateBounds() {
    std::optional<Bounds> covered;
    for (const LodLevel& level : m_levels) {
        for (const auto& renderer : level.renderers) {
            if (!renderer || !renderer->IsDrawable()) continue;
            const Bounds box = renderer->WorldBounds();
            if (covered)
                covered->Encapsulate(box);
            else
                covered = box;
        }
    }
    // With nothing drawable to measure, the earlier size and point stay.
    if (!covered) return;
    m_localReferencePoint = Owner().InverseTransformPoint(covered->center);
    const Vec3 size = covered->Size();
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float largestScale = std::max({scale.x, scale.y, scale.z});
    // `ScreenShare` multiplies by the largest scale again, so it is divided out here: 6 metres at
    // scale 3 are stored as 2. A scale of zero divides by 1 instead.
    m_size = std::max({size.x, size.y, size.z}) / (largestScale > 0 ? largestScale : 1.0f);
}

// The level must be `kCulled` or an index into `m_levels`; it is not checked here.
void LodGroup::Show(int level) {
    m_currentLevel = level;
    // A renderer may stand in several levels, so all are switched off before the chosen ones come on.
    for (const LodLevel& each : m_levels) {
        for (const auto& renderer : each.renderers) {
            if (renderer) renderer->SetEnabled(false);
        }
    }
    if (level == kCulled) return;
    for (const auto& renderer : m_levels[level].renderers) {
        if (renderer) renderer->SetEnabled(true);
    }
}

}  // namespace Engine
