#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IRoutineManager;

/// The base of a unit's looping sounds: it makes their sources, each in a wrapper that can fade it in and out.
class SoundControllerBase : public Component {
public:
    static constexpr float kMaxDistance = 65;  ///< Metres.

    /// One source, with its own volume on top of the source's and fades run by the routine service.
    class AudioWrapper final : public virtual Object {
    public:
        AudioWrapper(AudioSource& source, float maxVolume, IRoutineManager* routineManager);

        bool IsPlaying() const { return m_source && m_source->IsPlaying(); }
        bool IsStarting() const { return m_isStarting; }
        bool IsStopping() const { return m_isStopping; }
        float Volume() const { return m_selfVolume; }
        void SetVolume(float volume) { m_selfVolume = volume; }
        float Pitch() const { return m_source ? m_source->pitch : 1; }
        void SetPitch(float pitch) {
            if (m_source) m_source->pitch = pitch;
        }
        AudioSource* Source() const { return m_source.Get(); }

        void Play();
        void Stop();
        /// Fade in from silence by `fadingSpeed` a second.
        void Play(float fadingSpeed);
        /// Fade out, stop, and take back the first volume.
        void Stop(float fadingSpeed);
        /// Fade in again a source that is fading out.
        void Resume(float fadingSpeed);
        /// Gives the source the wrapper's own volume, kept between 0 and 1.
        void UpdateVolume();

    private:
        Routine FadeIn(float fadingSpeed);
        Routine FadeOut(float fadingSpeed);
        void StartFade(Routine routine);

        float m_initialSelfVolume;  ///< 0 to 1.
        Handle<AudioSource> m_source;
        bool m_isStarting = false;
        bool m_isStopping = false;
        bool m_isResuming = false;
        float m_selfVolume;  ///< 0 to 1.
        IRoutineManager* m_routineManager;
    };

    void Inject(Container& services) override;

    /// Adds a source for a clip to this object: positional, heard for 65 metres, not yet playing.
    std::shared_ptr<AudioWrapper> SetAudioSource(std::shared_ptr<AudioClip> sound, bool loop, float selfVolume,
                                                 const std::string& mixer);

protected:
    IRoutineManager* m_routineManager = nullptr;
};

/// A tank's looping sounds, which add nothing to the base.
class SoundControllerTankBK final : public SoundControllerBase {};

/// A list of clips made in the editor.
class SoundSetItem final : public Asset {
public:
    void Describe(Fields& fields) override;
    const AudioClips& Items() const { return m_items; }

private:
    AudioClips m_items;
};

}  // namespace Orv
