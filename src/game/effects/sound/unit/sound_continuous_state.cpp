/*
 * Switches lasting sounds on and off with volume fades, on request or by following a value. A
 * start asks the sound service for a source, which comes back through a callback, and a fade on
 * the host then moves its volume. Init must come before a start, since the service pointer is null
 * until then.
 */
#include "game/effects/sound/unit/sound_continuous_state.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/contracts/effects/i_sounds.h"

namespace Orv {

void SoundContinuousStateBase::Describe(Fields& fields) {
    fields.Optional("clips", m_clips);
    fields.Optional("fadeIn", m_fadeIn);
    fields.Optional("fadeOut", m_fadeOut);
}

void SoundContinuousStateBase::Play(bool play, Component& host, bool loop) {
    // Acts on a change of state, so a one-shot that has ended stays silent until it is switched
    // off and on again.
    if (std::exchange(m_played, play) == play) return;
    if (play && !m_clips.empty()) StartSound(host, loop);
    StartFade(host);
}

void SoundContinuousStateBase::StartSound(Component& host, bool loop) {
    const auto onPlaying = [this, &host, loop](AudioSource* source) {
        m_source = source;
        if (!source) return;
        source->loop = loop;
        source->Owner().SetParent(&host.Owner());
        source->Owner().SetLocalPosition(Vec3(0));
        if (!loop) StartRoutine(*this, HoldWhilePlaying(source));
        // Fades by the state at this moment: if the sound was switched off before its source came,
        // this fades it out and stops it.
        StartFade(host);
    };
    ValueList parameters{host.Owner().Position(), loop};
    if (loop && m_source) parameters.emplace_back(*m_source);
    m_sounds->Play(Random::Presentation().Pick(m_clips), Parameters(parameters), WhileAlive(host, onPlaying));
}

Routine SoundContinuousStateBase::HoldWhilePlaying(Handle<AudioSource> source) {
    while (source && source->IsPlaying()) co_await NextFrame();
    // A newer start may have taken another source meanwhile, and that one must not be dropped.
    if (m_source != source) co_return;
    m_source = nullptr;
    m_fadeRoutine.Stop();
}

void SoundContinuousStateBase::StartFade(Component& host) {
    m_fadeRoutine.Stop();
    if (m_source) m_fadeRoutine = host.Start(Fade(m_played ? m_fadeIn : m_fadeOut, m_played));
}

Routine SoundContinuousStateBase::Fade(float time, bool play) {
    const float from = play ? 0 : Clamp01(m_source->volume);
    const float to = play ? 1 : 0;
    for (float remaining = time; remaining > 0; remaining -= Time::Delta()) {
        // Half-way through a fade-out from 0.8 the volume is 0.4. A time of 0 skips the loop, so
        // nothing is divided by zero.
        m_source->volume = Lerp(to, from, remaining / time);
        co_await NextFrame();
        if (!m_source) co_return;
    }
    m_source->volume = to;
    if (!play) m_source->Stop();
}

void SoundContinuousState::Describe(Fields& fields) {
    SoundContinuousStateBase::Describe(fields);
    fields.Required("value", m_value);
    fields.Optional("acceleration", m_acceleration);
}

void SoundContinuousState::Follow(float currentValue, Component& host, bool loop) {
    const float previous = std::exchange(m_oldValue, currentValue);
    const bool hasMoved = m_acceleration == SoundAcceleration::Positive ? previous < currentValue : previous > currentValue;
    // Below zero the direction flips, so that growth means magnitude: from -2 to -3 hasMoved is
    // false for Positive, and false != true lets the sound on.
    const bool onAcceleration = m_acceleration == SoundAcceleration::All || hasMoved != (currentValue < 0);
    Play(onAcceleration && m_value.Content(currentValue), host, loop);
}

void SoundContinuousEffect::Describe(Fields& fields) {
    SoundContinuousStateBase::Describe(fields);
    fields.Optional("loop", m_loop);
}

}  // namespace Orv
