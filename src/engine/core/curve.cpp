/*
 * Stores keys sorted by time and interpolates between the two that surround a requested time, for
 * numbers in `Curve` and colours in `Gradient`. Construction and JSON reading both go through
 * `AddKey`, which keeps the order that the binary search in `Evaluate` needs. Outside the keys the
 * nearest end value is held. Unusable JSON gives an empty optional.
 */
#include "engine/core/curve.h"

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Engine {
namespace {

// Finds the first key strictly later than the time, or the end. Inserting there puts a key behind
// others of the same time.
template <class Key>
auto KeyAfter(const std::vector<Key>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

Curve Curve::Constant(float value) {
    // One key is enough, as its value is held on both sides.
    return {Key{0, value}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Without slopes the segment is a straight line.
    return {Key{startTime, startValue}, Key{endTime, endValue}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Zero slopes make the curve flat at both ends.
    return {Key{startTime, startValue, 0, 0}, Key{endTime, endValue, 0, 0}};
}

std::optional<Curve> Curve::FromJson(const Json& json) {
    if (json.IsNumber()) return Constant(json.AsFloat());
    if (!json.IsArray()) return std::nullopt;
    Curve curve;
    for (const Json& entry : json.Items()) {
        const std::vector<Json>& numbers = entry.Items();
        // An entry is time and value, optionally followed by slopes; one bad entry rejects the
        // whole curve.
        if (numbers.size() < 2 || numbers.size() > 4 || !std::ranges::all_of(numbers, &Json::IsNumber)) return std::nullopt;
        Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        if (numbers.size() > 2) {
            key.inSlope = numbers[2].AsFloat();
            // With three numbers the last is also the third, so one slope serves both sides; a
            // fourth sets the outgoing slope apart.
            key.outSlope = numbers.back().AsFloat();
        }
        curve.AddKey(key);
    }
    return curve;
}

void Curve::AddKey(Key key) {
    m_keys.insert(KeyAfter(m_keys, key.time), key);
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // At a key's exact time that key becomes `from`, and among keys of equal time the last one
    // wins, which allows a sudden jump.
    const auto to = KeyAfter(m_keys, time);
    if (to == m_keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == m_keys.end()) return from->value;

    // A cubic Hermite segment, written as the chord plus the bulge that the slopes add to it.
    const float span = to->time - from->time;
    const float rise = to->value - from->value;
    const float t = (time - from->time) / span;
    // How far the slope, followed over the whole span, departs from the chord; a missing slope
    // adds no bulge. Easing from 0 to 1 over one second makes both terms -1, so t = 0.25 gives
    // 0.25 + 0.1875 * (-0.75 + 0.25) = 0.15625.
    const float leaving = from->outSlope ? *from->outSlope * span - rise : 0;
    const float arriving = to->inSlope ? *to->inSlope * span - rise : 0;
    return from->value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

Gradient::Gradient(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

std::optional<Gradient> Gradient::FromJson(const Json& json) {
    // A lone colour is read as a list of one, which gives the same colour at any time.
    if (json.IsString()) return FromJson(Json::Array({json}));
    if (!json.IsArray()) return std::nullopt;
    Gradient gradient;
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const Json& entry = json[i];
        // An entry is either a pair of time and colour, or a bare colour placed by its index.
        const bool timed = entry.Size() == 2 && entry[0].IsNumber();
        const std::optional<Color> color = Color::Parse((timed ? entry[1] : entry).AsString());
        if (!color) return std::nullopt;
        // Bare colours are spread evenly over 0..1: three of them land at 0, 0.5 and 1.
        gradient.AddKey(
            {timed ? entry[0].AsFloat() : InverseLerp(0, static_cast<float>(json.Size() - 1), static_cast<float>(i)), *color});
    }
    return gradient;
}

void Gradient::AddKey(Key key) {
    m_keys.insert(KeyAfter(m_keys, key.time), key);
}

Color Gradient::Evaluate(float time) const {
    // White leaves a colour unchanged when multiplied with it, unlike the 0 of an empty curve.
    if (m_keys.empty()) return Color::White();
    const auto to = KeyAfter(m_keys, time);
    if (to == m_keys.begin()) return to->color;
    const auto from = to - 1;
    return to == m_keys.end() ? from->color : Lerp(from->color, to->color, InverseLerp(from->time, to->time, time));
}

}  // namespace Engine
