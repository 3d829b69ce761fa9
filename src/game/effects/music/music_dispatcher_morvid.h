/*
 * Supplies the sound side of the music dispatcher with a single audio source, so that tracks
 * follow one another on it and share its volume and mixer group.
 */
#pragma once

#include "game/effects/music/music_dispatcher.h"

namespace Engine {
class AudioSource;
}

namespace Orv {

/// Plays all music on one audio source.
class MusicDispatcherMorvid final : public MusicDispatcher {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LevelLoaded(const IMapEntity* map) override;
    void Play(const Track& track) override;
    void Stop(const Track& track) override;
    void SetVolume(float volume) override;

    Handle<AudioSource> m_source;
    std::string m_outputAudioMixerGroup;
};

}  // namespace Orv
