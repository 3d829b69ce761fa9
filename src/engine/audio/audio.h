#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace Engine {

class World;

/// The system that moves every voice on, and mixes it for the listener when there is a device.
class Audio final : public virtual Object {
public:
    explicit Audio(World& world);

    /// Without a device everything runs the same, in silence.
    void Open(AudioDevice::Kind kind);
    AudioDevice* Device() const { return m_device.get(); }

    /// The resource "Audio/Mixer".
    AudioMixer& Mixer() const { return *m_mixer; }

    void Add(AudioSource& source, std::shared_ptr<AudioVoice> voice);

    /// Gives the object that hears; while there is none, the origin does.
    std::function<SceneObject*()> findListener;
    Vec3 ListenerPosition() const;

private:
    /// A voice that the device plays for a source.
    struct Playing {
        Handle<AudioSource> source;
        std::shared_ptr<AudioVoice> voice;
        std::optional<AudioDevice::Channel> channel;
    };

    void Update();
    void Sound(Playing& playing, const SceneObject* listener);
    ChannelMix MixOf(const AudioSource& source, const AudioVoice& voice, const SceneObject* listener) const;
    static void Advance(const AudioSource& source, AudioVoice& voice);

    std::shared_ptr<AudioMixer> m_mixer;
    std::unique_ptr<AudioDevice> m_device;
    std::vector<Playing> m_playing;
};

void RegisterAudio(World& world);

}  // namespace Engine
