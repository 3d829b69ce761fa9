#pragma once

#include "game/contracts/effects/i_shoot_trail_system.h"

namespace Orv {

/// Draws nothing, until the service is written.
class PendingShootTrailSystem final : public IShootTrailSystem {
public:
    void ShowTrail(const Vec3&, const Vec3&, int) override {}
};

}  // namespace Orv
