/*
 * Turns a device's two memory sizes into a graphics preset by comparing them with a lower and an
 * upper pair of limits.
 */
#include "game/ui_layer/options/quality_system_requirements.h"

#include "engine/assets/fields.h"

namespace Orv {

void QualitySystemRequirements::Describe(Fields& fields) {
    fields.Optional("platformType", platformType);
    fields.Optional("minSystemMemorySize", minSystemMemorySize);
    fields.Optional("minGraphicsMemorySize", minGraphicsMemorySize);
    fields.Optional("setMinQuality", setMinQuality);
    fields.Optional("systemMemorySize", systemMemorySize);
    fields.Optional("graphicsMemorySize", graphicsMemorySize);
    fields.Optional("setMaxQuality", setMaxQuality);
}

int QualitySystemRequirements::GetQualityByRequirements(int memory, int graphicsMemory) const {
    // One size that falls short is enough: with the initial limits, 4000 and 400 give preset 0.
    if (memory < minSystemMemorySize || graphicsMemory < minGraphicsMemorySize) return setMinQuality;
    // Both sizes must reach the upper pair: 3000 and 1000 give 2, but 3000 and 800 give kNoPreset.
    return memory >= systemMemorySize && graphicsMemory >= graphicsMemorySize ? setMaxQuality : kNoPreset;
}

}  // namespace Orv
