/*
 * Starts one routine on the first frame that alternates work and silence; without a particle
 * system it only logs a message.
 */
#include "game/effects/fx/particle_breaker.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace Orv {

void ParticleBreaker::Describe(Fields& fields) {
    fields.Optional("workTime", m_workTime);
    fields.Optional("silenceTime", m_silenceTime);
    fields.Optional("randomizeRatio", m_randomizeRatio);
}

void ParticleBreaker::OnFirstFrame() {
    auto* system = GetComponent<ParticleSystem>();
    if (!system) return Log::Info("{} has no particle system to break", Owner().Name());
    Start(Break(system));
}

Routine ParticleBreaker::Break(Handle<ParticleSystem> system) {
    Random& random = Random::Presentation();
    while (system) {
        // Each span is drawn anew: 4 seconds at ratio 0.5 lasts 2 to 4. No Play() comes before the
        // first span, so the system must already be running.
        co_await Seconds(m_workTime * random.Range(m_randomizeRatio, 1.0f));
        system->Stop();
        co_await Seconds(m_silenceTime * random.Range(m_randomizeRatio, 1.0f));
        system->Play();
    }
}

}  // namespace Orv
