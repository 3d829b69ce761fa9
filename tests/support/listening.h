#pragma once

#include <array>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "runner/playthrough.h"

namespace Testing {

/// The sources that are playing one of the clips.
inline std::vector<Engine::Handle<Engine::AudioSource>> SourcesOf(const Engine::AudioClips& clips) {
    auto sources = Engine::World::Current().FindComponents<Engine::AudioSource>();
    std::erase_if(sources,
                  [&](const auto& source) { return !source->IsPlaying() || std::ranges::count(clips, source->clip) == 0; });
    return sources;
}

/// The names of the clips that are playing.
inline std::vector<std::string> ClipsPlaying() {
    std::vector<std::string> names;
    for (const auto& source : Engine::World::Current().FindComponents<Engine::AudioSource>()) {
        if (source->IsPlaying() && source->clip) names.push_back(source->clip->AssetName());
    }
    return names;
}

/// What came out of the speakers over a while.
struct Loudness {
    float peak = 0;
    float mean = 0;    ///< The root of the mean square.
    float treble = 0;  ///< The same of the change from one sample to the next: what a low-pass takes away.
};

/// Runs the game, and listens to its mix.
inline Loudness Listen(Playthrough& play, float seconds) {
    constexpr int kFramesASecond = 60;
    auto& audio = Engine::System<Engine::Audio>();
    if (!audio.Device()) audio.Open(Engine::AudioDevice::Kind::Loopback);
    Loudness heard;
    double energy = 0;
    double change = 0;
    std::array<float, 2> last{};  // Left and right are interleaved.
    for (int frame = 0; frame < seconds * kFramesASecond; ++frame) {
        // Long clips are made in real time, which a virtual clock would outrun.
        for (const auto& source : Engine::World::Current().FindComponents<Engine::AudioSource>()) {
            while (source->IsPlaying() && source->clip && !audio.Device()->IsReady(source->clip)) std::this_thread::yield();
        }
        play.RunFrames(1);
        const auto samples = audio.Device()->Listen(1.0f / kFramesASecond);
        for (size_t i = 0; i < samples.size(); ++i) {
            const float sample = samples[i];
            heard.peak = std::max(heard.peak, std::abs(sample));
            energy += sample * sample;
            const float step = sample - std::exchange(last[i % 2], sample);
            change += step * step;
        }
    }
    heard.mean = static_cast<float>(std::sqrt(energy / (2 * seconds * Engine::kSampleRate)));
    heard.treble = static_cast<float>(std::sqrt(change / (2 * seconds * Engine::kSampleRate)));
    return heard;
}

}  // namespace Testing
