#include "game/effects/quality/shadow_distance.h"

#include "engine/assets/fields.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

Quality& CurrentQuality() {
    // Static: no container reaches it, so it asks the one running world.
    return System<RenderSystem>().quality;
}

}  // namespace

void ShadowDistance::Describe(Fields& fields) {
    fields.Required("qualityName", m_qualityName);
    fields.Required("shadowDistance", m_shadowDistance);
    fields.Optional("restoreOnDestroy", m_restoreOnDestroy);
}

void ShadowDistance::UpdateShadowDistance() {
    if (CurrentQuality().LevelName() == m_qualityName) CurrentQuality().shadowDistance = m_shadowDistance;
}

void ShadowDistance::OnFirstFrame() {
    m_oldDistance = CurrentQuality().shadowDistance;
    UpdateShadowDistance();
}

void ShadowDistance::OnDestroyed() {
    if (m_restoreOnDestroy && m_oldDistance) CurrentQuality().shadowDistance = *m_oldDistance;
}

void ShadowDistanceSwitcher::Describe(Fields& fields) {
    fields.Optional("shadowDistance", m_shadowDistance);
}

void ShadowDistanceSwitcher::OnCreated() {
    m_storedShadowDistance = std::exchange(CurrentQuality().shadowDistance, m_shadowDistance);
}

void ShadowDistanceSwitcher::OnDestroyed() {
    CurrentQuality().shadowDistance = m_storedShadowDistance;
}

}  // namespace Orv
