#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/contracts/game_data/clamper.h"
#include "game/foundation/prelude.h"

namespace Engine {
class AudioSource;
}

namespace Orv {

class ISounds;

/// Whether a sound also needs its value to grow or to shrink in magnitude.
ENUM(SoundAcceleration, All, Positive, Negative);

/// A sound that is switched on and off, with fades.
class SoundContinuousStateBase : public Asset {
public:
    void Describe(Fields& fields) override;
    void Init(ISounds& sounds) { m_sounds = &sounds; }

    /// The host carries the source and runs the fades. A looping sound keeps its source between starts.
    void Play(bool play, Component& host, bool loop);
    bool Played() const { return m_played; }

private:
    void StartSound(Component& host, bool loop);
    void StartFade(Component& host);
    Routine Fade(float time, bool play);
    /// Lets go of a one-shot's source as soon as it is silent, since the pool then gives it to others.
    Routine HoldWhilePlaying(Handle<AudioSource> source);

    std::vector<int> m_clips;
    float m_fadeIn = 0.5f;   ///< Seconds.
    float m_fadeOut = 0.5f;  ///< Seconds.
    Handle<AudioSource> m_source;
    bool m_played = false;
    RoutineHandle m_fadeRoutine;
    ISounds* m_sounds = nullptr;
};

/// A sound that is on while a value is within a range.
class SoundContinuousState final : public SoundContinuousStateBase {
public:
    void Describe(Fields& fields) override;
    void Follow(float currentValue, Component& host, bool loop);

private:
    Clamper m_value;
    SoundAcceleration m_acceleration = SoundAcceleration::All;
    float m_oldValue = 0;  ///< The value followed at the last frame, in its own unit.
};

/// A switched sound that knows by itself whether it loops.
class SoundContinuousEffect final : public SoundContinuousStateBase {
public:
    void Describe(Fields& fields) override;
    void Play(bool play, Component& host) { SoundContinuousStateBase::Play(play, host, m_loop); }

private:
    bool m_loop = false;
};

}  // namespace Orv
