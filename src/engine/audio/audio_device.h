#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// How a channel sounds right now.
struct ChannelMix {
    float gain = 1;    ///< A factor on the samples, 0 is silence.
    float pitch = 1;   ///< A factor on the playback speed.
    float pan = 0;     ///< -1 left to 1 right.
    float treble = 1;  ///< The factor on the high frequencies.
    bool loop = false;
};

/// The sound card, or a stand-in for it that a test can listen to.
class AudioDevice {
public:
    enum class Kind { Speakers, Loopback };
    using Channel = unsigned;

    /// Throws when there is no such device.
    explicit AudioDevice(Kind kind);
    ~AudioDevice();

    /// Long clips are made on another thread; this starts that, and tells when the clip can be played.
    bool IsReady(const std::shared_ptr<AudioClip>& clip);

    /// Nothing when all channels are in use.
    std::optional<Channel> Start(const std::shared_ptr<AudioClip>& clip, float fromSecond, const ChannelMix& mix);
    void Adjust(Channel channel, const ChannelMix& mix);
    void Stop(Channel channel);

    /// The next samples of a loopback device, left and right in turn.
    std::vector<float> Listen(float seconds);

private:
    struct Native;

    std::unique_ptr<Native> m_native;
};

}  // namespace Engine
