/*
 * Turns a `SoundRecipe` into 16-bit mono samples. `Synthesise` adds every strike of every layer
 * into one float buffer, lays the reverb over it, closes the end and scales the whole to the
 * recipe's peak. Levels in between may therefore go beyond 1. One random generator runs through
 * all strikes in turn, so their order decides which noise each one gets.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

using Samples = std::vector<float>;

// -60 dB: the level at which a decay or an echo counts as gone, and the least loudness that a clip
// is scaled by.
constexpr float kSilence = 1e-3f;
/// Samples between readings of the curves.
constexpr int kControlPeriod = 16;

int SampleCount(float seconds) {
    return static_cast<int>(seconds * kSampleRate);
}

/// The pitch of a note such as "C#3" or "Eb4", as a multiple of A4's.
std::optional<float> NoteFactor(std::string_view note) {
    // The letter's place in the string is its semitone above C: D is 2, F is 5, A is 9.
    const auto letter = std::string_view("C D EF G A B").find(note.front());
    const int accidental = note.size() < 2 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const auto octave = ParseInt(note.substr(accidental == 0 ? 1 : 2));
    if (letter == note.npos || !octave) return std::nullopt;
    // "C#3" is 0 + 1 - 9 = -8 semitones and -1 octave from A4, a factor of about 0.315.
    return std::exp2((static_cast<int>(letter) + accidental - 9) / 12.0f + (*octave - 4));
}

/// A two-pole filter that stays stable while its cut-off moves.
class Filter {
public:
    void Tune(float hertz, float resonance) {
        // The clamp stays below half the sample rate, where the tangent runs off to infinity.
        m_g = std::tan(kPi * std::clamp(hertz, 10.0f, kSampleRate * 0.48f) / kSampleRate);
        // More resonance means less damping; it must not be 0.
        m_damping = 1 / resonance;
        m_scale = 1 / (1 + m_g * (m_g + m_damping));
    }

    float LowPass(float input) { return Step(input).first; }
    float HighPass(float input) { return Step(input).second; }

private:
    // `m_band` and `m_low` are the filter's memory, not its outputs. `Tune` leaves them alone, so
    // a moving cut-off does not break the wave.
    std::pair<float, float> Step(float input) {
        const float band = m_scale * (m_band + m_g * (input - m_low));
        const float low = m_low + m_g * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        return {low, input - m_damping * band - low};
    }

    float m_g = 0;
    float m_damping = 1;
    float m_scale = 1;
    float m_band = 0;
    float m_low = 0;
};

float Oscillate(Waveform wave, float& phase, float hertz, Random& random) {
    phase += hertz / kSampleRate;
    // Keeps the phase below 1: 0.98 plus 0.05 becomes 0.03.
    phase -= static_cast<int>(phase);
    switch (wave) {
    case Waveform::Noise: return random.Range(-1.0f, 1.0f);
    case Waveform::Sine: return std::sin(2 * kPi * phase);
    case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
    case Waveform::Saw: return 2 * phase - 1;
    case Waveform::Square: return phase < 0.5f ? 1 : -1;
    }
    return 0;
}

void AddStrike(Samples& mix, const SoundLayer& layer, const SoundLayer::Strike& strike, float tune, Random& random) {
    const int start = SampleCount(strike.time);
    // At least one sample, as the attack's ramp divides by it.
    const int attackEnd = std::max(1, SampleCount(layer.attack));
    const int holdEnd = attackEnd + SampleCount(layer.hold);
    // Cuts the strike at the end of the mix. One that starts beyond it gets a negative length, and
    // the loop does not run.
    const int length = std::min(holdEnd + SampleCount(layer.decay), static_cast<int>(mix.size()) - start);
    // The factor for one sample that brings the level down to `kSilence` over the decay: about
    // 0.9931 for 1000 samples.
    const float fade = std::pow(kSilence, 1.0f / std::max(1, SampleCount(layer.decay)));
    const bool hasLowPass = !layer.lowPass.Keys().empty();
    const bool hasHighPass = !layer.highPass.Keys().empty();

    Filter lowPass;
    Filter highPass;
    // The detuned second oscillator starts elsewhere in its cycle, so the two do not begin in
    // step.
    float phases[2] = {0, 0.37f};
    float hertz = 0;
    float level = 0;
    for (int i = 0; i < length; ++i) {
        if (i % kControlPeriod == 0) {
            const float time = static_cast<float>(i) / kSampleRate;
            hertz = layer.pitch.Evaluate(time) * strike.pitchFactor * tune;
            if (hasLowPass) lowPass.Tune(layer.lowPass.Evaluate(time) * tune, layer.resonance);
            if (hasHighPass) highPass.Tune(layer.highPass.Evaluate(time) * tune, layer.resonance);
        }
        // An attack of 4 samples rises 0.25, 0.5, 0.75, 1. The decay multiplies the level of the
        // sample before, so it needs the 1 that attack or hold ends on.
        level = i < attackEnd ? static_cast<float>(i + 1) / attackEnd : i < holdEnd ? 1 : level * fade;
        float sample = Oscillate(layer.wave, phases[0], hertz, random);
        if (layer.detune != 0) sample += Oscillate(layer.wave, phases[1], hertz * (1 + layer.detune), random);
        if (hasLowPass) sample = lowPass.LowPass(sample);
        if (hasHighPass) sample = highPass.HighPass(sample);
        sample *= level;
        // Comes after the level, so the loud part is distorted more and the sound gets cleaner as
        // it decays.
        if (layer.drive > 0) sample = std::tanh(sample * (1 + layer.drive));
        mix[start + i] += sample * layer.gain;
    }
}

/// A few damped echoes of lengths that share no factor.
void AddReverb(Samples& mix, float share, float seconds) {
    constexpr int kDelays[] = {953, 1187, 1319, 1409, 1733, 2141};
    constexpr float kBrightness = 0.35f;
    // Every delay line is fed from this copy; fed from `mix`, it would take in the echoes of the
    // lines before it.
    const Samples dry = mix;
    for (const int delay : kDelays) {
        // Shorter lines go round more often and so lose less each time, and all fade in `seconds`.
        // A delay of 1000 in 100000 samples makes 100 rounds at about 0.933 each.
        const float feedback = std::pow(kSilence, delay / (seconds * kSampleRate));
        Samples line(delay);
        float damped = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            float& echo = line[i % delay];
            // Smooths the echo, so that each round loses more of its high notes.
            damped += (echo - damped) * kBrightness;
            mix[i] += damped * share / 3;
            // The tiny offset keeps a dying echo out of the slow denormal range.
            echo = dry[i] + damped * feedback + 1e-12f;
        }
    }
}

void CloseEnd(Samples& mix, std::size_t length, bool isLoop) {
    // Folds a loop's tail back over its beginning: the sample at `length` + 5 is added to the one
    // at 5. Other clips have no tail here.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
    // The last eighth fades to 0, so that a sound cut short does not click. A loop's end has to
    // meet its beginning at full level instead.
    const std::size_t fade = isLoop ? 0 : length / 8;
    for (std::size_t i = 0; i < fade; ++i) mix[length - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace

void SoundLayer::Describe(Fields& fields) {
    fields.Optional("wave", wave);
    fields.Optional("pitch", pitch);
    fields.Optional("detune", detune);
    fields.Optional("gain", gain);
    fields.Optional("attack", attack);
    fields.Optional("hold", hold);
    fields.Optional("decay", decay);
    fields.Optional("lowPass", lowPass);
    fields.Optional("highPass", highPass);
    fields.Optional("resonance", resonance);
    fields.Optional("drive", drive);

    if (std::vector<float> times; fields.Optional("at", times)) {
        strikes.clear();
        // A time below 0 would write before the start of the mix.
        for (const float time : times) strikes.push_back({std::max(0.0f, time)});
    }
    std::string notes;
    if (!fields.Optional("notes", notes)) return;
    float step = 0;
    int repeat = 1;
    fields.Required("step", step);
    fields.Optional("repeat", repeat);
    // Notes replace the strikes of "at".
    strikes.clear();
    for (float time = 0; repeat-- > 0;) {
        for (const std::string& chord : Split(notes, ' ', EmptyPieces::Skip)) {
            // A chord's notes share one time, and a lone "." is a rest that only moves the time
            // on. With a step of 0.25, "C4+E4 . G4" strikes twice at 0 and once at 0.5, and a
            // repeat begins at 0.75.
            for (const std::string& note : Split(Trim(chord, "."), '+', EmptyPieces::Skip)) {
                const auto factor = NoteFactor(note);
                if (!factor) fields.Fail(note + " is not a note");
                strikes.push_back({time, *factor});
            }
            time += step;
        }
    }
}

void SoundRecipe::Describe(Fields& fields) {
    fields.Required("seconds", seconds);
    fields.Required("layers", layers);
    fields.Optional("peak", peak);
    fields.Optional("tune", tune);
    fields.Optional("reverb", reverb);
    fields.Optional("reverbSeconds", reverbSeconds);
    fields.Optional("loop", isLoop);
    fields.Optional("seed", seed);
    // A peak above 1 would not fit into 16 bits.
    if (SampleCount(seconds) <= 0 || peak > 1) fields.Fail("a clip needs a length, and a peak of at most 1");
}

std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe) {
    constexpr float kLoopTailSeconds = 5;
    const int length = SampleCount(recipe.seconds);
    // The extra seconds of a loop catch the decays and echoes that `CloseEnd` folds back.
    Samples mix(length + (recipe.isLoop ? SampleCount(kLoopTailSeconds) : 0));
    Random random(recipe.seed);
    for (const SoundLayer& layer : recipe.layers) {
        for (const auto& strike : layer.strikes) AddStrike(mix, layer, strike, recipe.tune, random);
    }
    // Before `CloseEnd`, so that the echoes are folded or faded as well.
    if (recipe.reverb > 0) AddReverb(mix, recipe.reverb, recipe.reverbSeconds);
    CloseEnd(mix, length, recipe.isLoop);

    // Starting above 0 keeps a silent clip from dividing by zero.
    float loudest = kSilence;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    std::vector<std::int16_t> samples(length);
    std::ranges::transform(mix, samples.begin(),
                           [scale = recipe.peak * INT16_MAX / loudest](float sample) { return sample * scale; });
    return samples;
}

}  // namespace Engine
