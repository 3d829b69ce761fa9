#pragma once

#include "engine/assets/asset.h"
#include "engine/core/broker.h"
#include "game/foundation/prelude.h"

namespace Orv {

class ISoldierMoveController;
class IUnitBehaviour;
class IUnitWeapon;

/// How a weapon kicks the view, in degrees.
struct WeaponRecoil final : Asset {
    void Describe(Fields& fields) override;

    Vec2 randomShift{3};  ///< Half the width of a shot's random kick.
    Vec2 randomCoefficient{1};
    float focusSpeed = 12;      ///< Of the way back, a second.
    std::vector<Vec2> pattern;  ///< To the right and up, shot by shot and round again. Without one there is no kick at all.
};

/// Turns the local player's view after the kicks of a burst, and back when it ends, unless the player has taken over. The
/// soldier's buffs scale each kick.
class WeaponRecoilController final : public virtual Object {
public:
    WeaponRecoilController(ISoldierMoveController& moveController, Broker& broker, IUnitBehaviour& soldier);

    void OnUpdate(float deltaTime);
    void OnFireStopped();

private:
    void OnWeaponFired(const IUnitWeapon& weapon);
    void TakeSettings(const IUnitWeapon& weapon);
    void OnRotationAxisChanged(Vec2 axis);

    Handle<ISoldierMoveController> m_moveController;
    Handle<IUnitBehaviour> m_soldier;
    std::shared_ptr<WeaponRecoil> m_settings;  ///< Null for a weapon that does not kick.
    Vec2 m_targetRecoilShift{0};
    Vec2 m_currentRecoilShift{0};
    std::size_t m_shotsInBurst = 0;
    bool m_rotateToStartPoint = false;
    float m_fireStopTimer = 0;  ///< Seconds since the last shot.
};

}  // namespace Orv
