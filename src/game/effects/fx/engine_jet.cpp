/*
 * Drives exhaust particles from speed: FindEffects() collects the systems under a named child, and
 * the caller passes them back to DrawJet() with the current speed.
 */
#include "game/effects/fx/engine_jet.h"

#include "engine/scene/world.h"
#include "game/foundation/helpers/render_helpers.h"

namespace Orv {

void DrawEngineJet::DrawJet(std::span<const Handle<ParticleSystem>> systems, float minSpeed, float maxSpeed, float minAlpha,
                            float maxAlpha, bool disableForLowSpeed, float speed) {
    // Speed 15 between 10 and 20 gives 0.5, so alphas 0.2 to 1 yield 0.6. Equal limits would
    // divide by zero, so they give the minimum alpha.
    const float t = maxSpeed == minSpeed ? 0 : Clamp01((speed - minSpeed) / (maxSpeed - minSpeed));
    for (const auto& system : systems) {
        if (!system) continue;
        if (!disableForLowSpeed) {
            ExtensionMethods::SetEffectAlpha(*system, minAlpha + (maxAlpha - minAlpha) * t);
        } else if (const bool isOn = speed >= minSpeed; system->Owner().IsActive() != isOn) {
            // Reached only when the state must change; a speed equal to the minimum counts as on.
            system->Owner().SetActive(isOn);
        }
    }
}

std::vector<Handle<ParticleSystem>> DrawEngineJet::FindEffects(SceneObject& baseRoot, std::string_view parentName) {
    SceneObject* parent = baseRoot.Find(parentName);
    // An unknown parent name yields an empty list, which DrawJet() accepts.
    return parent ? parent->GetComponentsInChildren<ParticleSystem>() : std::vector<Handle<ParticleSystem>>{};
}

void DrawEngineJet::SetEffectsAlpha(std::span<const Handle<ParticleSystem>> systems, float alpha) {
    for (const auto& system : systems) {
        if (system) ExtensionMethods::SetEffectAlpha(*system, alpha);
    }
}

}  // namespace Orv
