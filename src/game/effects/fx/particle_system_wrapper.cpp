/*
 * Collects the particle systems below the owner once, at creation; systems added later are not
 * tinted.
 */
#include "game/effects/fx/particle_system_wrapper.h"

#include "engine/scene/world.h"
#include "game/foundation/helpers/render_helpers.h"

namespace Orv {

void ParticleSystemWrapper::OnCreated() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>())
        m_children.push_back({system, system->settings.color});
}

void ParticleSystemWrapper::SetChildrenAlpha(float value) {
    // Scaling starts from the stored alpha, so repeated calls do not compound: 0.8 at value 0.5
    // gives 0.4 each time. SetChildrenColor() leaves that stored alpha alone.
    for (const auto& [system, initialColor] : m_children) {
        if (system) ExtensionMethods::SetEffectAlpha(*system, initialColor.a * value);
    }
}

void ParticleSystemWrapper::SetChildrenColor(Color color) {
    for (const auto& child : m_children) {
        if (child.system) child.system->settings.color = color;
    }
}

}  // namespace Orv
