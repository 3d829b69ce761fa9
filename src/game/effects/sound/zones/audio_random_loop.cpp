/*
 * Keeps a place sounding with random clips, pauses and pitches, and wraps a source that notes its
 * last play. Switching on sets the output and starts a routine, which polls the source and draws a
 * new clip and pitch after the pause.
 */
#include "game/effects/sound/zones/audio_random_loop.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace Orv {

void AudioRandomLoop::Describe(Fields& fields) {
    fields.Required("clips", clips);
    fields.Optional("output", output);
    fields.Optional("minDelay", minDelay);
    fields.Optional("maxDelay", maxDelay);
    fields.Optional("minPitch", minPitch);
    fields.Optional("maxPitch", maxPitch);
    fields.Optional("spatialBlend", spatialBlend);
    fields.Optional("loop", loop);
    fields.Optional("singlePlay", singlePlay);
    if (clips.empty()) fields.Fail("there must be at least one clip");
}

void AudioRandomLoop::OnCreated() {
    m_source = &Owner().GetOrAddComponent<AudioSource>();
}

void AudioRandomLoop::OnSwitchedOn() {
    m_source->output.group = output;
    m_source->output.spatialBlend = spatialBlend;
    Start(PlayLoop());
}

void AudioRandomLoop::OnSwitchedOff() {
    ChooseClip();
}

void AudioRandomLoop::ChooseClip() {
    Random& random = Random::Presentation();
    m_source->clip = random.Pick(clips);
    m_source->pitch = random.Range(minPitch, maxPitch);
}

Routine AudioRandomLoop::PlayLoop() {
    co_await NextFrame();
    while (true) {
        if (!m_source->IsPlaying()) {
            // The pause is counted from the end of the last clip: with the default 1 to 2 seconds,
            // a 4-second clip at normal pitch is followed by the next one about 5 to 6 seconds
            // after its start.
            co_await Seconds(Random::Presentation().Range(minDelay, maxDelay));
            ChooseClip();
            m_source->loop = loop;
            m_source->Play();
            // The source repeats by itself from here, so clip and pitch stay as drawn.
            if (loop) co_return;
        }
        if (singlePlay) co_return;
        co_await NextFrame();
    }
}

void AudioSourceInsert::Describe(Fields& fields) {
    fields.Optional("source", source);
    fields.Optional("initialParent", initialParent);
    fields.Optional("channel", channel);
}

void AudioSourceInsert::Play() {
    if (source) source->Play();
    // Noted even without a source, so IsPlayedRecently reports the call and not the sound.
    m_lastPlayed = Time::Now();
}

}  // namespace Orv
