/*
 * Runs the voices of all sources by the clock, once at the end of each frame. A voice is shared
 * between its source and the list kept here: the source ends it by setting `isOver`, and the next
 * `Update` then drops it and frees its channel. For the others, `Update` has the device play the
 * mix that `MixOf` works out, then `Advance` moves the position on. The device is optional and
 * only the sounding depends on it, so a voice ends at the same moment with or without one.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "engine/audio/audio_low_pass_filter.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Hertz. The device's filter is set by how much it leaves of this frequency.
constexpr float kTreble = 5000;

/// What the filters on a source's object and above it leave of the high notes: a wall's, and a room's.
float FilterTreble(const AudioSource& source) {
    // The factors multiply: a filter that leaves 0.5 inside one that leaves 0.8 gives 0.4.
    float treble = 1;
    for (const SceneObject* object = &source.Owner(); object; object = object->Parent()) {
        if (const auto* filter = object->GetComponent<AudioLowPassFilter>()) treble *= filter->Treble();
    }
    return treble;
}

}  // namespace

// `Load` throws when the mixer is missing, so `m_mixer` is never null and is used unchecked.
Audio::Audio(World& world) : m_mixer(world.GetResources().Load<AudioMixer>("Audio/Mixer")) {
    world.On(Phase::EndOfFrame).Subscribe(*this, [this] { Update(); });
}

void Audio::Open(AudioDevice::Kind kind) {
    try {
        m_device = std::make_unique<AudioDevice>(kind);
    } catch (const std::runtime_error& error) {
        // The throw comes before the assignment, so `m_device` stays null, which is what the other
        // methods test.
        Log::Info("{}; the game plays in silence", error.what());
    }
}

void Audio::Add(AudioSource& source, std::shared_ptr<AudioVoice> voice) {
    m_playing.push_back({source, std::move(voice)});
}

Vec3 Audio::ListenerPosition() const {
    // An empty `std::function` throws when called, hence the test before the call.
    const SceneObject* listener = findListener ? findListener() : nullptr;
    return listener ? listener->Position() : Vec3(0);
}

void Audio::Update() {
    const SceneObject* listener = m_device && findListener ? findListener() : nullptr;
    std::erase_if(m_playing, [&](Playing& playing) {
        if (!playing.source || playing.voice->isOver) {
            if (playing.channel) m_device->Stop(*playing.channel);
            return true;
        }
        // Sounding comes before advancing, so a new voice starts at its first sample and not one
        // frame in.
        if (m_device) Sound(playing, listener);
        Advance(*playing.source, *playing.voice);
        return false;
    });
}

void Audio::Sound(Playing& playing, const SceneObject* listener) {
    const ChannelMix mix = MixOf(*playing.source, *playing.voice, listener);
    if (playing.channel) {
        m_device->Adjust(*playing.channel, mix);
    } else if (mix.gain > 0) {
        // Without a channel this is tried again each frame, as `Start` gives nothing while all
        // channels are taken or the clip is still being made. Starting at the voice's position
        // keeps it in step with the clock: a clip that is ready 0.5 s late begins 0.5 s in. A
        // silent voice takes no channel, but one that falls silent keeps its own.
        playing.channel = m_device->Start(playing.voice->clip, playing.voice->position, mix);
    }
}

ChannelMix Audio::MixOf(const AudioSource& source, const AudioVoice& voice, const SceneObject* listener) const {
    const AudioOutput& output = source.output;
    const Vec3 position = source.Owner().Position();
    // In the listener's own axes x points to the right, which is what `side` needs.
    const Vec3 offset = listener ? listener->InverseTransformDirection(position - listener->Position()) : position;
    const float distance = Length(offset);
    // What is very near, such as the player's own weapon, does not jump from ear to ear.
    const float side = offset.x / std::max(distance, std::max(output.minDistance, 0.01f));
    // Without a curve the share below becomes 1, which dulls nothing; a cut-off of 2500 gives 0.5.
    const float cutOff = output.lowPass ? output.lowPass->Evaluate(distance / output.maxDistance) : kTreble;
    // The blend weakens the falloff too: an attenuation of 0.2 at a blend of 0.5 gives a factor of
    // 0.6.
    return {
        .gain = source.volume * voice.volume * m_mixer->Gain(output.group) *
                Lerp(1.0f, output.Attenuation(distance), output.spatialBlend),
        .pitch = source.pitch,
        .pan = std::clamp(Lerp(output.pan, side, output.spatialBlend), -1.0f, 1.0f),
        .treble = Clamp01(cutOff / kTreble) * FilterTreble(source),
        .loop = source.loop && !voice.isOneShot,
    };
}

void Audio::Advance(const AudioSource& source, AudioVoice& voice) {
    voice.position += Time::UnscaledDelta() * source.pitch;
    if (voice.position < voice.clip->Length()) return;
    // Keeps the overshoot, so a loop does not drift: in a 2 s clip, 2.1 becomes 0.1.
    voice.position = std::fmod(voice.position, voice.clip->Length());
    // `loop` is read at the end of each round, so clearing it lets the current round play out.
    voice.isOver = voice.isOneShot || !source.loop;
}

void RegisterAudio(World& world) {
    ClassRegistry& classes = world.GetResources().Classes();
    classes.Add<AudioClip>();
    classes.Add<AudioMixer>();
    classes.Add<AudioSource>();
    classes.Add<AudioLowPassFilter>();
}

}  // namespace Engine
