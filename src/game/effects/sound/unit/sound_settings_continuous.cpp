/*
 * Turns a unit's stream of typed values into sounds that start and stop. A continuous request
 * reaches Play, which passes a changed value to the states of the matching type, and they decide
 * whether to sound. Inject has to run first to give the states their sound service.
 */
#include "game/effects/sound/unit/sound_settings_continuous.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/effects/i_sounds.h"
#include "game/contracts/messages/sound_request_message.h"

namespace Orv {

void SoundContinuous::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Optional("states", states);
    fields.Optional("loop", loop);
}

void SoundSettingsContinuous::Describe(Fields& fields) {
    fields.Optional("sounds", m_sounds);
}

void SoundSettingsContinuous::Inject(Container& services) {
    for (const SoundContinuous& sound : m_sounds) {
        for (const auto& state : sound.states) state->Init(services.Get<ISounds>());
    }
}

void SoundSettingsContinuous::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::SoundRequest) return;
    if (const auto request = Unpack<SoundRequestMessage>(parameters); request.type == SoundRequestType::Continuous)
        Play(request.value, request.continuous);
}

void SoundSettingsContinuous::Play(float value, SoundContinuousType type) {
    // A state bound to acceleration would take a repeat for standstill: 5 after 5 is no growth,
    // and would switch a Positive sound off. The first value of a type passes, even 0.
    if (const float* last = m_values.Find(type); last && *last == value) return;
    m_values[type] = value;
    for (const SoundContinuous& sound : m_sounds) {
        if (sound.type != type) continue;
        for (const auto& state : sound.states) state->Follow(value, *this, sound.loop);
    }
}

}  // namespace Orv
