#include "game/soldiers/unit/handling_factors.h"

namespace Orv {

void AddHandlingFactors(Settings& settings) {
    for (const Setting factor : kHandlingFactors) {
        if (!settings.Contains(factor)) settings.Set(factor, Clamper(0, 1, 1));
    }
}

float HandlingFactor(const Settings& settings, Setting factor) {
    const Clamper* value = settings.Find(factor);
    return value ? value->Current() : 1;
}

}  // namespace Orv
