/*
 * Plays clips through OpenAL on a fixed pool of sources, handed out as channels. `Start` takes an
 * idle channel, `Adjust` sets its mix and `Stop` gives it back. A clip's samples are synthesised
 * when it is first asked for, and its buffer is then kept as long as the device. Falloff and
 * panning arrive ready made in the `ChannelMix`, so OpenAL's own distance model is off.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <cmath>
#include <cstdlib>
#include <future>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace Engine {
namespace {

constexpr int kChannelCount = 96;
/// What the whole mix is scaled by, 1 dB below full scale: a fight's shots and blasts at once stay short of clipping.
constexpr float kHeadroom = 0.89f;
/// Seconds. A longer clip would stall a frame while it is made.
constexpr float kLongestClipMadeAtOnce = 2.5f;

}  // namespace

struct AudioDevice::Native {
    struct Buffer {
        std::future<std::vector<std::int16_t>> samples;
        ALuint name = 0;
    };

    // Also runs when the constructor throws, hence the null checks. Sources go before buffers,
    // because OpenAL does not delete a buffer that a source still holds. A clip still being made
    // has the buffer name 0, which OpenAL ignores; destroying its future then waits for the
    // thread.
    ~Native() {
        if (context) {
            alDeleteSources(static_cast<ALsizei>(channels.size()), channels.data());
            for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
            alDeleteFilters(1, &lowPass);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint lowPass = 0;
    std::vector<ALuint> channels;
    std::vector<ALuint> idleChannels;
    // The shared pointer as key keeps each clip alive, so a new clip cannot turn up at an old
    // one's address and get its buffer.
    std::unordered_map<std::shared_ptr<AudioClip>, Buffer> buffers;
};

AudioDevice::AudioDevice(Kind kind) : m_native(std::make_unique<Native>()) {
    // Must be set before the device is opened; `false` keeps a value that is already there.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    const ALCint loopbackFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    Native& native = *m_native;
    native.device = kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (native.device) native.context = alcCreateContext(native.device, kind == Kind::Loopback ? loopbackFormat : nullptr);
    if (!native.context) throw std::runtime_error("There is no sound device");

    alcMakeContextCurrent(native.context);
    alListenerf(AL_GAIN, kHeadroom);
    alDistanceModel(AL_NONE);
    alGenFilters(1, &native.lowPass);
    alFilteri(native.lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    native.channels.resize(kChannelCount);
    alGenSources(kChannelCount, native.channels.data());
    native.idleChannels = native.channels;
}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsReady(const std::shared_ptr<AudioClip>& clip) {
    Native::Buffer& buffer = m_native->buffers[clip];
    if (buffer.name != 0) return true;
    if (!buffer.samples.valid()) {
        // `std::async` copies the recipe, so the thread does not touch the clip.
        const auto policy = clip->Length() > kLongestClipMadeAtOnce ? std::launch::async : std::launch::deferred;
        buffer.samples = std::async(policy, Synthesise, clip->Recipe());
    }
    // A deferred future reports `deferred`, not `timeout`, so a short clip passes here and is
    // synthesised by `get` on this thread.
    if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;

    const auto samples = buffer.samples.get();
    alGenBuffers(1, &buffer.name);
    // Mono, because OpenAL places only mono buffers by their position.
    alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                 kSampleRate);
    return true;
}

std::optional<AudioDevice::Channel> AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, float fromSecond,
                                                       const ChannelMix& mix) {
    // The channel is checked first, so that no clip is made while nothing could play it.
    if (m_native->idleChannels.empty() || !IsReady(clip)) return std::nullopt;
    const Channel channel = m_native->idleChannels.back();
    m_native->idleChannels.pop_back();
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(m_native->buffers[clip].name));
    alSourcef(channel, AL_SEC_OFFSET, fromSecond);
    Adjust(channel, mix);
    alSourcePlay(channel);
    return channel;
}

void AudioDevice::Adjust(Channel channel, const ChannelMix& mix) {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, std::max(mix.pitch, 0.01f));
    // A point on the half circle in front of the listener: a pan of 0.6 gives (0.6, 0, -0.8). The
    // pan must lie within -1 to 1, or the root is of a negative number.
    alSource3f(channel, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
    alSourcei(channel, AL_LOOPING, mix.loop);
    alFilterf(m_native->lowPass, AL_LOWPASS_GAINHF, mix.treble);
    // Attaching copies the filter's settings to the source. That is why one filter serves every
    // channel, and why it must be attached again after each change.
    alSourcei(channel, AL_DIRECT_FILTER, mix.treble < 1 ? static_cast<ALint>(m_native->lowPass) : AL_FILTER_NULL);
}

void AudioDevice::Stop(Channel channel) {
    alSourceStop(channel);
    // The source must be stopped first, as OpenAL does not change the buffer of a playing one.
    // Stop a channel only once per `Start`, or it stands in the idle list twice and two voices
    // share it.
    alSourcei(channel, AL_BUFFER, 0);
    m_native->idleChannels.push_back(channel);
}

std::vector<float> AudioDevice::Listen(float seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * kSampleRate);
    // Two floats a frame, one for each ear.
    std::vector<float> samples(frames * 2);
    alcRenderSamplesSOFT(m_native->device, samples.data(), frames);
    return samples;
}

}  // namespace Engine
