#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class Fields;
}

namespace Orv {

/// Picks the first graphics preset for one kind of device by its memory, in megabytes.
struct QualitySystemRequirements {
    NESTED_ENUM(PlatformType, PC, Mobile, WebGL);
    static constexpr int kNoPreset = -1;

    PlatformType platformType = PlatformType::Mobile;
    int minSystemMemorySize = 1500;
    int minGraphicsMemorySize = 500;
    int setMinQuality = 0;  ///< For a device below either least size.
    int systemMemorySize = 3000;
    int graphicsMemorySize = 1000;
    int setMaxQuality = 2;  ///< For a device that has both.

    void Describe(Fields& fields);
    int GetQualityByRequirements(int memory, int graphicsMemory) const;
};

}  // namespace Orv
