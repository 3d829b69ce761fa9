/*
 * Plays a sound at the object's position when an effect request names its role. Inject fills the
 * sound service that Reaction then uses.
 */
#include "game/effects/sound/unit/sound_settings_simple.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/effects/i_sounds.h"

namespace Orv {

void SoundPositioner::Describe(Fields& fields) {
    fields.Optional("randomSounds", randomSounds);
    fields.Optional("target", target);
}

void SoundSettingsSimple::Describe(Fields& fields) {
    fields.Optional("selectors", m_selectors);
}

void SoundSettingsSimple::Inject(Container& services) {
    services.Fill(m_sounds);
}

void SoundSettingsSimple::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::EffectRequest) return;
    const EffectTarget requested = EffectRequest::FromParameters(parameters).target;
    for (const auto& [randomSounds, target] : m_selectors) {
        // The loop goes on after a match, so two selectors with the same target both sound. An
        // empty list is skipped, as there would be nothing to draw from.
        if (target != requested || randomSounds.empty()) continue;
        m_sounds->Play(Random::Presentation().Pick(randomSounds), {Owner().Position()});
    }
}

}  // namespace Orv
