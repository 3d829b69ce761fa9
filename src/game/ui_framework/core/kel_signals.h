#pragma once

#include "game/ui_framework/core/kel_event.h"
#include "game/ui_framework/core/kel_params.h"

namespace Orv {

/// Listens on the UI event bus. Derive from it virtually.
class IKelEventHandler : public virtual Object {
public:
    virtual void KelEventHandler(KelEvent e, const KelParams& param) = 0;
};

/// The periods of the UI's ticks: 0.5 s, 0.2 s, 1 s, 5 s, 0.1 s and 0.05 s of game time.
ENUM(KelUpdateType, Micro500 = 0, Micro200 = 1, Sec1 = 2, Sec5 = 3, Micro100 = 4, Micro50 = 5);

/// The keys of the UI's key signal.
ENUM(KelKeys, Esc = 0, Center = 1, Up = 2, Down = 3, Left = 4, Right = 5);

/// A mouse button that is held. Positions are pixels.
struct KelMouseInput {
    int button = 0;
    Vec3 start{0};
    Vec3 current{0};

    std::string ToString() const { return fmt::format("{{Mouse: {} {} {}", button, current, start); }
};

namespace KelCommon {

inline const Vec2 DeveloperResolution{1920, 1080};

/// Seconds of game time.
inline constexpr std::pair<KelUpdateType, float> updateIntervals[] = {
    {KelUpdateType::Micro50, 0.05f}, {KelUpdateType::Micro100, 0.1f}, {KelUpdateType::Micro200, 0.2f},
    {KelUpdateType::Micro500, 0.5f}, {KelUpdateType::Sec5, 5},        {KelUpdateType::Sec1, 1},
};

}  // namespace KelCommon
}  // namespace Orv
