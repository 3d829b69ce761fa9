#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Engine {

/// Where a sound goes and how it carries.
struct AudioOutput {
    void Describe(Fields& fields);

    /// Falls with the inverse of the distance beyond `minDistance`, and reaches 0 at `maxDistance`.
    float Attenuation(float distance) const;

    std::string group;             ///< Of the mixer.
    float spatialBlend = 0;        ///< 0 is heard alike everywhere, 1 comes from its object.
    float pan = 0;                 ///< -1 left to 1 right, for the share that is not spatial.
    float minDistance = 2;         ///< Metres.
    float maxDistance = 60;        ///< Metres; the low pass is read over the distance as a share of this.
    std::optional<Curve> lowPass;  ///< Cut-off in hertz over the distance as a share of `maxDistance`.
};

/// One clip on its way through a source.
struct AudioVoice {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;    ///< A factor on the source's volume.
    float position = 0;  ///< Seconds into the clip.
    bool isOneShot = false;
    bool isOver = false;
};

/// Plays clips from its object. Whether it is playing follows from the clock, with or without a sound device.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning. A source that is switched off stays silent.
    void Play();
    /// Plays a clip once, over whatever else the source plays.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;

    std::shared_ptr<AudioClip> clip;
    AudioOutput output;
    float volume = 1;  ///< A factor on the clip's samples, 0 to 1.
    float pitch = 1;   ///< A factor on the playback speed.
    bool loop = false;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { Stop(); }
    void StartVoice(AudioVoice voice);

    bool m_playsWhenSwitchedOn = false;
    std::vector<std::shared_ptr<AudioVoice>> m_voices;
};

}  // namespace Engine
