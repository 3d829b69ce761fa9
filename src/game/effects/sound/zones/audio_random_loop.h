#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Ambience: plays one of its clips at a time, after a random pause, at a random pitch.
class AudioRandomLoop final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    AudioClips clips;
    std::string output;      ///< Mixer group.
    float minDelay = 1;      ///< Seconds.
    float maxDelay = 2;      ///< Seconds.
    float minPitch = 0.95f;  ///< Pitch factor.
    float maxPitch = 1.05f;  ///< Pitch factor.
    float spatialBlend = 0;  ///< 0 flat to 1 fully in space.
    bool loop = false;
    bool singlePlay = false;

private:
    Routine PlayLoop();
    void ChooseClip();

    Handle<AudioSource> m_source;
};

/// A source that remembers when it last played.
class AudioSourceInsert final : public Component {
public:
    NESTED_ENUM(Channel, Master, Voice, Crash);
    static constexpr float kRecentlyDuration = 20;  ///< Seconds.

    void Describe(Fields& fields) override;

    void Play();
    bool IsPlayedRecently() const { return m_lastPlayed && Time::Now() < *m_lastPlayed + kRecentlyDuration; }

    Handle<AudioSource> source;
    Handle<SceneObject> initialParent;
    Channel channel = Channel::Master;

private:
    std::optional<float> m_lastPlayed;  ///< Game time.
};

}  // namespace Orv
