#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/enum.h"

namespace Engine {

class Fields;

constexpr int kSampleRate = 32000;

ENUM(Waveform, Noise, Sine, Triangle, Saw, Square);

/// One voice of a sound: a wave through an envelope and filters, struck once or several times. Curves run over seconds since
/// the strike.
struct SoundLayer {
    /// When the layer sounds, and at what multiple of its pitch.
    struct Strike {
        float time = 0;         ///< Seconds after the first strike.
        float pitchFactor = 1;  ///< A factor on the layer's pitch.
    };

    /// Strikes are given as "at", a list of times, or as "notes" with "step" seconds between them: "A2 . C3+E3" is a note, a
    /// rest and a chord. "repeat" plays the notes several times over.
    void Describe(Fields& fields);

    Waveform wave = Waveform::Noise;
    Curve pitch = Curve::Constant(440);  ///< Hertz; with notes, that of A4.
    float detune = 0;                    ///< Adds a second wave this share above the pitch.
    float gain = 1;                      ///< A factor on the wave, 0 to 1.
    float attack = 0.001f;               ///< Seconds to rise to full gain.
    float hold = 0;                      ///< Seconds at full gain before the decay.
    float decay = 0.1f;                  ///< Seconds to fade to silence.
    Curve lowPass;                       ///< Hertz; without keys there is no filter.
    Curve highPass;
    float resonance = 0.7f;  ///< The filters' Q; 0.7 is flat.
    float drive = 0;         ///< Above 0 the wave is pushed into soft clipping.
    std::vector<Strike> strikes{Strike{}};
};

/// How a clip is made.
struct SoundRecipe {
    void Describe(Fields& fields);

    float seconds = 0;        ///< Length of the clip in seconds.
    float peak = 0.8f;        ///< The loudest sample is scaled to this, so nothing clips.
    float tune = 1;           ///< Scales every pitch and filter, for variants of one recipe.
    float reverb = 0;         ///< The share of the echo.
    float reverbSeconds = 1;  ///< Until the echo has died away.
    bool isLoop = false;      ///< What rings past the end is laid over the start.
    int seed = 1;
    std::vector<SoundLayer> layers;
};

/// Mono samples at `kSampleRate`.
std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe);

}  // namespace Engine
