#include "game/soldiers/unit/handling_factors.h"

#include <algorithm>

namespace Orv {

void AddHandlingFactors(Settings& settings) {
    for (const Setting factor : kHandlingFactors) {
        // A unit has no factor of its own, so one in its set is what its consumables change of the 1 it starts from.
        const float change = settings.Contains(factor) ? settings[factor].Current() : 0;
        const float value = std::max(0.0f, 1 + change);
        settings.Set(factor, Clamper(0, value, std::max(1.0f, value)));
    }
}

float HandlingFactor(const Settings& settings, Setting factor) {
    const Clamper* value = settings.Find(factor);
    return value ? value->Current() : 1;
}

}  // namespace Orv
