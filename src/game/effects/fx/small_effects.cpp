/*
 * Gathers small effects that share no state with one another. Most are components that load their
 * settings in Describe() and then act at one moment: at creation, on the first frame, at each
 * switching-on or on every frame. The engine jet is different: its caller finds the particle
 * systems and passes them in with the speed.
 */
#include "game/effects/fx/small_effects.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/foundation/helpers/render_helpers.h"

namespace Orv {

void ParticleBreaker::Describe(Fields& fields) {
    fields.Optional("workTime", m_workTime);
    fields.Optional("silenceTime", m_silenceTime);
    fields.Optional("randomizeRatio", m_randomizeRatio);
}

void ParticleBreaker::OnFirstFrame() {
    auto* system = GetComponent<ParticleSystem>();
    if (!system) return Log::Info("{} has no particle system to break", Owner().Name());
    // The rest of the work happens in the routine, which outlasts this call and needs no per-frame
    // method.
    Start(Break(system));
}

Routine ParticleBreaker::Break(Handle<ParticleSystem> system) {
    Random& random = Random::Presentation();
    while (system) {
        co_await Seconds(m_workTime * random.Range(m_randomizeRatio, 1.0f));
        system->Stop();
        // The silence gets its own draw, so work and rest shorten independently; a ratio of 1
        // keeps both at full length.
        co_await Seconds(m_silenceTime * random.Range(m_randomizeRatio, 1.0f));
        system->Play();
    }
}

// Must run before the two setters, which loop over the list filled here and do nothing while it is
// empty.
void ParticleSystemWrapper::OnCreated() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>())
        m_children.push_back({system, system->settings.color});
}

void ParticleSystemWrapper::SetChildrenAlpha(float value) {
    for (const auto& [system, initialColor] : m_children) {
        if (system) ExtensionMethods::SetEffectAlpha(*system, initialColor.a * value);
    }
}

// Replaces the whole colour, alpha included, with the same value for every system.
void ParticleSystemWrapper::SetChildrenColor(Color color) {
    for (const auto& child : m_children) {
        if (child.system) child.system->settings.color = color;
    }
}

void EffectBreaker::Describe(Fields& fields) {
    fields.Optional("disabledObjects", m_disabledObjects);
    fields.Optional("effectChance", m_effectChance);
    fields.Optional("isEffectActive", m_isEffectActive);
}

void EffectBreaker::OnSwitchedOn() {
    const bool shouldShow = m_random.Range(0.0f, 0.99999994f) < m_effectChance;
    // The remembered state stands in for the objects' real one, so its loaded value has to match
    // how they start in the scene.
    if (shouldShow == m_isEffectActive) return;
    m_isEffectActive = shouldShow;
    for (const auto& object : m_disabledObjects) {
        if (object) object->SetActive(shouldShow);
    }
}

void DisableNormal::Describe(Fields& fields) {
    fields.Optional("disablenormal", m_disableNormal);
    fields.Optional("head", m_head);
    fields.Optional("body", m_body);
}

void DisableNormal::OnFirstFrame() {
    for (const auto& material : {m_head, m_body}) {
        // Materials are set once, so changing the number after the first frame has no effect.
        if (material) material->SetKeyword("_DISABLENORMAL", m_disableNormal >= 1);
    }
}

void Spritesheetplayer::Describe(Fields& fields) {
    fields.Optional("uvTieX", m_uvTieX);
    fields.Optional("uvTieY", m_uvTieY);
    fields.Optional("fps", m_fps);
    fields.Optional("Loop", m_loop);
    // Zero tiles would later be a divisor in OnFirstFrame() and the modulus in OnFrame().
    if (m_uvTieX < 1 || m_uvTieY < 1) fields.Fail("a sheet has at least one tile each way");
}

void Spritesheetplayer::OnFirstFrame() {
    m_size = Vec2(1.0f / static_cast<float>(m_uvTieX), 1.0f / static_cast<float>(m_uvTieY));
    m_myRenderer = GetComponent<Renderer>();
    // Playback counts from this first frame, so each player starts at its own first tile.
    m_startTime = Time::Now();
    if (!m_myRenderer) SetEnabled(false);
}

void Spritesheetplayer::OnFrame() {
    if (!m_myRenderer) return;
    const int tiles = m_uvTieX * m_uvTieY;
    // Whole frames elapsed, wrapped to the sheet: at 10 fps, 0.65 s is frame 6, and on a 4 by 2
    // sheet 1.05 s wraps from 10 to 2.
    const int index = static_cast<int>(std::floor((Time::Now() - m_startTime) * static_cast<float>(m_fps))) % tiles;
    if (index == tiles - 1 && !m_loop) return SetEnabled(false);
    // Leaves the material alone while the same tile is on show; the initial -1 lets tile 0
    // through.
    if (index == m_lastIndex) return;
    const int column = index % m_uvTieX, row = index / m_uvTieX;
    // V grows upwards, so the top row has the largest offset. On a 4 by 2 sheet, tile 6 is column
    // 2, row 1, giving offset (0.5, 0); tile 0 gives (0, 0.5).
    const Vec2 offset(m_size.x * static_cast<float>(column), 1 - m_size.y - m_size.y * static_cast<float>(row));
    m_myRenderer->OwnMaterial().SetVector("_MainTex_ST", Vec4(m_size, offset));
    m_lastIndex = index;
}

void EffectMover::Describe(Fields& fields) {
    fields.Optional("target", m_target);
}

void EffectMover::OnFrame() {
    // The pose is set outright, with no offset or smoothing.
    if (m_target) Owner().SetPose(m_target->Position(), m_target->Rotation());
}

void DestroyByTimer::Describe(Fields& fields) {
    fields.Optional("timer", timer);
}

void DrawEngineJet::DrawJet(std::span<const Handle<ParticleSystem>> systems, float minSpeed, float maxSpeed, float minAlpha,
                            float maxAlpha, bool disableForLowSpeed, float speed) {
    // Clamping holds the alpha at its limits when the speed is outside the range.
    const float t = maxSpeed == minSpeed ? 0 : Clamp01((speed - minSpeed) / (maxSpeed - minSpeed));
    for (const auto& system : systems) {
        if (!system) continue;
        if (!disableForLowSpeed) {
            ExtensionMethods::SetEffectAlpha(*system, minAlpha + (maxAlpha - minAlpha) * t);
        } else if (const bool isOn = speed >= minSpeed; system->Owner().IsActive() != isOn) {
            // In this mode the alpha is not touched; the system's whole object goes on or off.
            system->Owner().SetActive(isOn);
        }
    }
}

std::vector<Handle<ParticleSystem>> DrawEngineJet::FindEffects(SceneObject& baseRoot, std::string_view parentName) {
    SceneObject* parent = baseRoot.Find(parentName);
    return parent ? parent->GetComponentsInChildren<ParticleSystem>() : std::vector<Handle<ParticleSystem>>{};
}

// Gives every system the same alpha whatever the speed, skipping empty handles.
void DrawEngineJet::SetEffectsAlpha(std::span<const Handle<ParticleSystem>> systems, float alpha) {
    for (const auto& system : systems) {
        if (system) ExtensionMethods::SetEffectAlpha(*system, alpha);
    }
}

}  // namespace Orv
