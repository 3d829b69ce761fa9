#pragma once

#include "game/combat/aiming/aim_point_info.h"
#include "game/combat/aiming/i_aiming_behaviour.h"

namespace Engine {
class Physics;
}  // namespace Engine

namespace Orv {

class IBattleController;
class ICollidersContainer;
class IMainCamera;
class ITeamManager;
class IUnitClassIndicators;

/// The line along which a soldier looks and shoots, cast every frame. The unit that it meets is reported as spotted.
class SoldierAimingBehaviour final : public SubscriberBase, public IAimingBehaviour {
public:
    void Inject(Container& services) override;
    std::string Description() const override { return "SoldierAimingBehaviour"; }

    const AimPointInfo& AimPoint() const override { return m_aimPointInfo; }
    /// As the view is now, so that a shot goes where the last picture showed the sights.
    Ray AimingRay() const override;
    void Init(IUnitBehaviour& unit) override;
    void Aiming() override;
    void ResetGunsight() override;
    void HandleDetection() override;

private:
    IMainCamera* m_mainCamera = nullptr;
    ITeamManager* m_teamManager = nullptr;
    IUnitClassIndicators* m_classIndicators = nullptr;
    IBattleController* m_battleController = nullptr;
    ICollidersContainer* m_collidersContainer = nullptr;
    Physics* m_physics = nullptr;

    Handle<IUnitBehaviour> m_unit;
    AimPointInfo m_aimPointInfo;
    Handle<IUnitBehaviour> m_previousTarget;
};

}  // namespace Orv
