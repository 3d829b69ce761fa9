#pragma once

#include "engine/assets/asset.h"
#include "game/soldiers/input/aiming_aid.h"

namespace Orv {

/// When the trigger pulls itself.
struct AutoFireConfig final : Asset {
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// The sine of the angle by which the sights may miss an enemy sideways.
    float GetAcceptOffsetToEnemyByDistance(float distance) const;

    float autoAimRadius = 0.3f;                 ///< Metres.
    float shootDelay = 0.4f;                    ///< Seconds.
    std::vector<Vec2> acceptDistanceAndOffset;  ///< The offset that holds below each distance, nearest first.
    float minOffset = 0.12f;                    ///< Metres: the least offset that any distance allows.
};

/// Holds the trigger while an enemy stays under the sights.
class UnitAutoFire final : public AimingAid {
public:
    UnitAutoFire() : AimingAid(GameSettingsParameter::AutoShooting) {}
    void Inject(Container& services) override;

private:
    void Help(const Ray& gunsight) override;
    bool IsLinedUp(const IUnitBehaviour& enemy, const Ray& gunsight) const;
    void Cancel();

    AutoFireConfig* m_config = nullptr;
    float m_delayTimer = 0;  ///< Seconds lined up.
};

}  // namespace Orv
