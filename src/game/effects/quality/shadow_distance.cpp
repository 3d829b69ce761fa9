/*
 * Two components write the shadow distance into the quality settings shared through the render
 * system. ShadowDistance writes on its first frame, provided the current level has the right name,
 * and puts the old value back on destruction if asked to. ShadowDistanceSwitcher writes as soon as
 * it is created and puts the old value back when destroyed.
 */
#include "game/effects/quality/shadow_distance.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

Quality& CurrentQuality(World& world) {
    return world.Get<RenderSystem>().quality;
}

}  // namespace

void ShadowDistance::Describe(Fields& fields) {
    fields.Required("qualityName", m_qualityName);
    fields.Required("shadowDistance", m_shadowDistance);
    fields.Optional("restoreOnDestroy", m_restoreOnDestroy);
}

void ShadowDistance::Inject(Container& services) {
    m_world = &services.Get<World>();
}

void ShadowDistance::UpdateShadowDistance() {
    if (CurrentQuality(*m_world).LevelName() == m_qualityName) CurrentQuality(*m_world).shadowDistance = m_shadowDistance;
}

void ShadowDistance::OnFirstFrame() {
    // The old value must be read before the update overwrites it.
    m_oldDistance = CurrentQuality(*m_world).shadowDistance;
    UpdateShadowDistance();
}

void ShadowDistance::OnDestroyed() {
    // The stored distance is empty if the object goes before its first frame, and then nothing is
    // written back.
    if (m_restoreOnDestroy && m_oldDistance) CurrentQuality(*m_world).shadowDistance = *m_oldDistance;
}

void ShadowDistanceSwitcher::Describe(Fields& fields) {
    fields.Optional("shadowDistance", m_shadowDistance);
}

void ShadowDistanceSwitcher::Inject(Container& services) {
    m_world = &services.Get<World>();
}

void ShadowDistanceSwitcher::OnCreated() {
    m_storedShadowDistance = std::exchange(CurrentQuality(*m_world).shadowDistance, m_shadowDistance);
}

void ShadowDistanceSwitcher::OnDestroyed() {
    CurrentQuality(*m_world).shadowDistance = m_storedShadowDistance;
}

}  // namespace Orv
