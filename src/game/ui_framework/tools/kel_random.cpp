/*
 * Sends every draw through the one-argument `GetRandom` to the presentation generator; a random
 * sign costs a second draw.
 */
#include "game/ui_framework/tools/kel_random.h"

#include "engine/core/random.h"

namespace Orv::KelTools {

int GetRandom(int bound, bool bothSigns) {
    if (bound < 0) throw std::out_of_range("A draw needs a bound that is not negative");
    const int drawn = Random::Presentation().Range(0, bound);
    return bothSigns ? GetNegative_50x50(drawn) : drawn;
}

int GetRandom(int from, int to) {
    return from + GetRandom(to - from);
}

float GetRandomF(float bound, bool bothSigns) {
    // Whole numbers up to 2^23 convert to float exactly, so the quotient stays below 1: at most
    // 8388607 / 8388608.
    constexpr int kSteps = 1 << 23;
    const float drawn = static_cast<float>(GetRandom(kSteps)) / kSteps * bound;
    return bothSigns && _50x50() ? -drawn : drawn;
}

bool _50x50() {
    return GetRandom(2) == 0;
}

int GetNegative_50x50(int value) {
    return _50x50() ? -value : value;
}

}  // namespace Orv::KelTools
