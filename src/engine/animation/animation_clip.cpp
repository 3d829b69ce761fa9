/*
 * Turns a clip's authored keys into evenly spaced samples, so that playing it needs only a lookup
 * and a blend of two neighbours. Parse groups the keys by bone and channel, fits a spline through
 * each channel, samples it and joins the six channels into poses; parameter curves take the same
 * way with one channel. What the clip leaves out is then copied, already sampled, from its base.
 * At playing time Locate turns a phase into a pair of samples and the At methods blend them.
 */
#include "engine/animation/animation_clip.h"

#include <array>
#include <stdexcept>

#include "engine/animation/key_spline.h"
#include "engine/core/json.h"

namespace Engine {
namespace {

constexpr int kLeastSegments = 32;
constexpr float kSamplesPerSecond = 30;  ///< Key poses a second.

/// Three angles, then three shifts.
constexpr size_t kChannels = 6;
// A reflection that swaps left and right keeps the turn about x and reverses those about y and z,
// while of the shifts only x changes sign.
constexpr std::array<float, kChannels> kMirrorSigns = {1, -1, -1, -1, 1, 1};
using BoneKeys = std::array<std::vector<KeySpline::Key>, kChannels>;

// A bone with neither prefix is its own opposite, so in a mirrored clip it receives the reflected
// keys itself.
std::string OppositeBone(std::string bone) {
    if (bone.starts_with("Left")) return bone.replace(0, 4, "Right");
    if (bone.starts_with("Right")) return bone.replace(0, 5, "Left");
    return bone;
}

OrderedMap<std::string, BoneKeys> ReadKeys(const Json& source) {
    const bool mirrors = source["mirror"].AsBool();
    OrderedMap<std::string, BoneKeys> bones;
    for (const Json& key : source["keys"].Items()) {
        const float phase = key["at"].AsFloat();
        for (const auto& [bone, values] : key.Members()) {
            if (bone == "at") continue;
            // Three numbers are the angles alone. The loop below still adds a key to all six
            // channels, so the channels of a bone have keys at the same phases.
            if (values.Size() != 3 && values.Size() != kChannels)
                throw std::runtime_error(fmt::format("bone '{}' needs 3 or 6 numbers", bone));
            for (size_t channel = 0; channel < kChannels; ++channel) {
                const float value = values[channel].AsFloat();
                bones[bone][channel].push_back({phase, value});
                // The other side does the same half a cycle later: a LeftLeg key at 0.1 also
                // becomes a RightLeg key at 0.6. A key at 0.7 gives 1.2, which goes to the spline
                // without being wrapped.
                if (mirrors) bones[OppositeBone(bone)][channel].push_back({phase + 0.5f, value * kMirrorSigns[channel]});
            }
        }
    }
    return bones;
}

std::vector<float> Sample(std::vector<KeySpline::Key> keys, const AnimationClip& clip) {
    const KeySpline spline(std::move(keys), clip.loops);
    // A clip of 2 seconds gets 60 segments and one of half a second gets 32 instead of 15. Both
    // ends are sampled, hence 61 and 33 samples, well above the two that Locate needs.
    const int segments = std::max(kLeastSegments, CeilToInt(clip.length * kSamplesPerSecond));
    std::vector<float> samples;
    for (int index = 0; index <= segments; ++index)
        samples.push_back(spline.At(static_cast<float>(index) / static_cast<float>(segments)));
    return samples;
}

AnimationClip::Track BakeTrack(const std::string& bone, const BoneKeys& keys, const AnimationClip& clip) {
    std::array<std::vector<float>, kChannels> channels;
    for (size_t channel = 0; channel < kChannels; ++channel) channels[channel] = Sample(keys[channel], clip);
    AnimationClip::Track track{bone, {}};
    // The channels were sampled for the same clip, so they are equally long and the first one's
    // size serves for all.
    for (size_t at = 0; at < channels[0].size(); ++at) {
        track.samples.push_back(
            {Euler(channels[0][at], channels[1][at], channels[2][at]), {channels[3][at], channels[4][at], channels[5][at]}});
    }
    return track;
}

AnimationClip::ParameterCurve BakeCurve(const std::string& parameter, const Json& points, const AnimationClip& clip) {
    std::vector<KeySpline::Key> keys;
    for (const Json& point : points.Items()) keys.push_back({point[0].AsFloat(), point[1].AsFloat()});
    if (keys.empty()) throw std::runtime_error(fmt::format("curve '{}' has no points", parameter));
    return {parameter, Sample(std::move(keys), clip)};
}

template <class Channel>
void Inherit(std::vector<Channel>& own, const std::vector<Channel>& inherited, std::string Channel::* name) {
    // The clip's own channel wins over an inherited one of the same name. Inherited samples keep
    // the count they were baked with, so tracks within a clip can differ in length.
    for (const Channel& channel : inherited) {
        if (std::ranges::find(own, channel.*name, name) == own.end()) own.push_back(channel);
    }
}

}  // namespace

AnimationClip::Place AnimationClip::Locate(size_t sampleCount, float phase) {
    const float position = phase * static_cast<float>(sampleCount - 1);
    // Keeps index + 1 inside the samples. With 33 samples, phase 1 gives position 32, which
    // becomes index 31 with share 1. The phase must already lie within 0 to 1.
    const size_t index = std::min(static_cast<size_t>(position), sampleCount - 2);
    return {index, position - static_cast<float>(index)};
}

BonePose AnimationClip::Track::At(Place place) const {
    const auto [index, share] = place;
    const BonePose& from = samples[index];
    const BonePose& to = samples[index + 1];
    // The blended turn is not brought back to unit length here; the player normalises after it has
    // summed its clips.
    return {from.turn * (1 - share) + to.turn * share, LerpUnclamped(from.shift, to.shift, share)};
}

float AnimationClip::ParameterCurve::At(float phase) const {
    const auto [index, share] = Locate(samples.size(), phase);
    return LerpUnclamped(samples[index], samples[index + 1], share);
}

AnimationClip AnimationClip::Parse(const Json& source, const AnimationClip* base) {
    AnimationClip clip;
    // Length and loop are set before the baking below, which reads both from the clip. The base
    // lends its length, but neither its loop flag nor its events.
    clip.length = source["length"].AsFloat(base ? base->length : 1);
    if (clip.length <= 0) throw std::runtime_error("the length must be above 0");
    clip.loops = source["loop"].AsBool();
    for (const auto& [bone, keys] : ReadKeys(source)) clip.tracks.push_back(BakeTrack(bone, keys, clip));
    for (const auto& [parameter, points] : source["curves"].Members()) clip.curves.push_back(BakeCurve(parameter, points, clip));
    for (const Json& event : source["events"].Items())
        clip.events.push_back({event[0].AsFloat(), event[1].AsString(), event[2].AsInt()});
    if (base) {
        Inherit(clip.tracks, base->tracks, &Track::bone);
        Inherit(clip.curves, base->curves, &ParameterCurve::parameter);
    }
    return clip;
}

}  // namespace Engine
