#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class Collider;
class SceneObject;
}  // namespace Engine

namespace Orv {

class Clamper;
class Settings;

/// Turns a turret and its cannon towards a point. Angles are degrees, and a part that the unit lacks is null.
class ITurretController : public virtual Object {
public:
    virtual Collider* TurretCollider() const = 0;
    virtual SceneObject* Turret() const = 0;
    /// Its forward is the direction of fire.
    virtual SceneObject* ShotPoint() const = 0;
    virtual SceneObject* CannonEnd() const = 0;
    virtual SceneObject* Cannon() const = 0;
    /// Degrees a second.
    virtual float TurretSpeed() const = 0;

    /// Finds the parts that are not set.
    virtual void Init() = 0;
    /// Keeps the unit's live attributes, and resets the turret.
    virtual void Init(const Settings& settings) = 0;
    virtual void ResetTurret() = 0;
    virtual void SetVerticalAngles(const Clamper& verticalAngles) = 0;
    virtual void SetTargetPoint(const Vec3& targetPoint) = 0;
    /// One step towards the target.
    virtual void TurretRotation(float deltaTime) = 0;
    virtual void CannonRotation(float deltaTime) = 0;

    /// At once.
    virtual void SetTurretAngle(float angle) = 0;
    virtual void SetCannonAngle(float angle) = 0;
    /// By one frame's share of the way.
    virtual void SetTurretAngle(float deltaTime, float angle) = 0;
    virtual void SetCannonAngle(float deltaTime, float angle) = 0;
};

}  // namespace Orv
