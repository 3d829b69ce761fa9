/*
 * Starts and ends the voices of a source. Each voice is shared with the world's `Audio`, which
 * moves it on and marks it as over when its clip ends. Ended voices stay in `m_voices` until the
 * next start, so whether the source plays is read from their flags and not from the list's size.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace Engine {

void AudioOutput::Describe(Fields& fields) {
    fields.Optional("group", group);
    fields.Optional("spatialBlend", spatialBlend);
    fields.Optional("pan", pan);
    fields.Optional("minDistance", minDistance);
    fields.Optional("maxDistance", maxDistance);
    fields.Optional("lowPass", lowPass);
}

float AudioOutput::Attenuation(float distance) const {
    // Also keeps a distance of 0 out of the division below.
    if (distance <= minDistance) return 1;
    const float farness = InverseLerp(minDistance, maxDistance, distance);
    // The second factor brings the curve down to 0 at the far end: from 2 to 60 metres, a distance
    // of 31 has a farness of 0.5 and gives 2 / 31 * 0.75, about 0.048.
    return minDistance / distance * (1 - farness * farness);
}

void AudioSource::Describe(Fields& fields) {
    output.Describe(fields);
    fields.Optional("clip", clip);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("loop", loop);
    fields.Optional("autoPlay", m_playsWhenSwitchedOn);
}

void AudioSource::OnSwitchedOn() {
    if (m_playsWhenSwitchedOn) Play();
}

void AudioSource::Play() {
    // Ends what an earlier `Play` started and leaves the one-shots running.
    for (const auto& voice : m_voices) voice->isOver |= !voice->isOneShot;
    StartVoice({.clip = clip});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    StartVoice({.clip = std::move(oneShot), .volume = volumeScale, .isOneShot = true});
}

void AudioSource::StartVoice(AudioVoice voice) {
    std::erase_if(m_voices, [](const auto& old) { return old->isOver; });
    if (!voice.clip || !IsSwitchedOn()) return;
    GetWorld().Get<Audio>().Add(*this, m_voices.emplace_back(std::make_shared<AudioVoice>(std::move(voice))));
}

void AudioSource::Stop() {
    // The flag is enough: `Audio` sees it in its next update and frees the channel.
    for (const auto& voice : std::exchange(m_voices, {})) voice->isOver = true;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(m_voices, [](const auto& voice) { return !voice->isOver; });
}

}  // namespace Engine
