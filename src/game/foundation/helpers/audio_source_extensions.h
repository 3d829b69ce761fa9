#pragma once

#include "engine/audio/audio_source.h"

namespace Orv::AudioSourceExtensions {

/// Copies where a sound goes and how it carries, but not its filter.
inline void CopyPropertiesToAudioSource(Engine::AudioSource& source, const Engine::AudioSource& audioProperties) {
    auto filter = std::move(source.output.lowPass);
    source.output = audioProperties.output;
    source.output.lowPass = std::move(filter);
}

inline void CopyPropertiesToFilter(Engine::AudioSource& source, const Engine::AudioSource& filterProperties) {
    source.output.lowPass = filterProperties.output.lowPass;
}

}  // namespace Orv::AudioSourceExtensions
