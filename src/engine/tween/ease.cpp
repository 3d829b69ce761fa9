/*
 * Turns a tween's linear time into eased progress. Each family stores its accelerating curve
 * alone, and `Evaluate` mirrors it for the other two forms, so the table must keep the order of
 * the enumeration.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr float kOvershoot = 1.70158f;

float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float middle, float floor) {
        return kSpan * kSpan * (t - middle / kSpan) * (t - middle / kSpan) + floor;
    };
    // Four parabolas of equal steepness, which meet at height 1: at t = 1 / 2.75 the first gives
    // 1, and the second gives 0.25 + 0.75.
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The accelerating form of each family, in the order of the enumeration. The other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Unset) ease = Ease::OutQuad;
    if (ease < Ease::InSine || ease > Ease::InOutBounce) return time;

    // From InSine on, the values come in threes. OutCubic is 9, so the index is 7: family 2, the
    // cube, in form 1, the mirrored one.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(time);
    if (index % 3 == 1) return 1 - in(1 - time);
    // Each half runs the curve at double speed and half height. InOutQuad at 0.75 gives 1 - 0.5 *
    // 0.5 / 2 = 0.875.
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace Engine
