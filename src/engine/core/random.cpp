/*
 * Derives every draw from `Next`, which steps a 64-bit state and scrambles it; the other methods
 * shape those bits. The two shared generators advance separately, and `Reseed` starts both from
 * one seed.
 */
#include "engine/core/random.h"

namespace Engine {

Random& Random::Logic() {
    static Random generator(1);
    return generator;
}

Random& Random::Presentation() {
    static Random generator(2);
    return generator;
}

void Random::Reseed(std::uint64_t seed) {
    Random seeds(seed);
    Logic() = Random(seeds.Next());
    Presentation() = Random(seeds.Next());
}

std::uint64_t Random::Next() {
    // SplitMix64.
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    // In 64 bits, as the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    // The shift keeps the draw from turning negative. Bounds 5 and 2 give a span of -3, a step of
    // 0..2 and so 5, 4 or 3.
    const auto step = static_cast<std::int64_t>(Next() >> 1) % span;
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) {
    return Clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}
float Random::Value() {
    // The top 24 bits fit a float exactly, and the largest draw gives 1.
    return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}
bool Random::Chance(float probability) {
    // `Value` can return 1, which the first test alone would refuse at probability 1.
    return Value() < probability || probability >= 1;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly by area: half of them land beyond radius 0.71.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat Random::Rotation() {
    // Drawn in its own statement, because the operands of one product may be evaluated in either
    // order.
    const Quat facing = LookRotation(OnUnitSphere());
    return facing * AngleAxis(Range(0.0f, 360.0f), kForward);
}

}  // namespace Engine
