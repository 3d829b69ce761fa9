#pragma once

#include "engine/audio/audio_source.h"

namespace Orv::AudioSourceExtensions {

/// Copies where a sound goes and how it carries, but not its filter.
inline void CopyPropertiesToAudioSource(Engine::AudioSource& source, const Engine::AudioOutput& audioProperties) {
    auto filter = std::move(source.output.lowPass);
    source.output = audioProperties;
    source.output.lowPass = std::move(filter);
}

/// The template's low pass, or none when it has none.
inline void CopyPropertiesToFilter(Engine::AudioSource& source, const Engine::AudioOutput& filterProperties) {
    source.output.lowPass = filterProperties.lowPass;
}

}  // namespace Orv::AudioSourceExtensions
