/*
 * Plays and stops the particle system on its own object, and times when a playing instance is due
 * back.
 */
#include "game/effects/pools/poolable_effect.h"

#include "engine/render/particle_system.h"

namespace Orv {

void PoolableEffect::SetPlay(bool on) {
    if (auto* emitter = GetComponent<ParticleSystem>()) on ? emitter->Play() : emitter->Stop();
}

void PoolableEffect::PlayTask(std::function<void()> onDue) {
    const auto timing = GetMainModule();
    if (!timing) return onDue();
    SetPlay(true);
    // The handle is kept so that Rest can cancel the wait; otherwise an instance returned early
    // and rented again would be called back in the middle of its new use.
    if (!timing->loop) m_untilDue = After(*this, timing->duration, std::move(onDue));
}

void PoolableEffect::Rest() {
    SetPlay(false);
    m_untilDue.Stop();
}

std::optional<EffectTiming> PoolableEffect::GetMainModule() const {
    const auto* emitter = GetComponent<ParticleSystem>();
    if (!emitter) return std::nullopt;
    return EffectTiming{emitter->settings.loop, emitter->settings.duration};
}

}  // namespace Orv
