#pragma once

#include "engine/audio/audio_source.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Where a kind of sound goes and how it carries. They are in SoundsSettings/Outputs.
struct SoundSettings final : Asset {
    void Describe(Fields& fields) override { output.Describe(fields); }

    AudioOutput output;
};

/// The least and the most of a pitch, a volume or a pan.
using SoundRange = std::array<float, 2>;

/// Draws in hundredths, both ends included.
float GetRandomValueForClip(const SoundRange& range);

/// How one play of a clip differs from the next.
struct Voicing {
    float pitch = 1;                          ///< A factor on the playback speed.
    float volume = 1;                         ///< A factor on the clip's samples, 0 to 1.
    std::optional<float> pan = std::nullopt;  ///< With one the sound has no place, and is heard everywhere.
};

/// Reads "clips", and makes "takes" versions of each, so that a repeated sound is never quite the same.
void DescribeClips(Fields& fields, AudioClips& clips);

/// The clips of one sound, with their output and the bounds within which they vary.
struct SoundSet {
    void Describe(Fields& fields);

    bool IsComplete() const { return !clips.empty() && settings; }
    /// Any clip but the last of a set of two or more; a set of one gives its clip. Both are null when there is no such clip.
    std::shared_ptr<AudioClip> GetRandomClip() const;
    std::shared_ptr<AudioClip> ClipAt(std::size_t index) const { return index < clips.size() ? clips[index] : nullptr; }
    Voicing DrawVoicing() const { return {GetRandomValueForClip(pitch), GetRandomValueForClip(volume)}; }

    AudioClips clips;
    std::shared_ptr<SoundSettings> settings;
    SoundRange pitch{0.98f, 1.03f};
    SoundRange volume{0.98f, 1.03f};
};

}  // namespace Orv
