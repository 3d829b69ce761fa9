#pragma once

#include "engine/animation/constraints.h"
#include "game/foundation/helpers/dump_value.h"
#include "game/soldiers/animation/base_soldier_animator_controller.h"

namespace Orv {

class ModularWeapon;

/// Drives the body that everybody else sees: it also blends the legs, and puts the left hand on the weapon.
class ThirdLookAnimatorController final : public BaseSoldierAnimatorController {
public:
    void Describe(Fields& fields) override;

    void Initialize(Broker& broker) override;
    void SetMoveAxis(Vec2 axis) override;
    void SetIsSitting(bool isSitting) override;

private:
    int StepOrder() const override { return (kAimConstraintOrder + kTwoBoneIkOrder) / 2; }
    void OnLateFrame() override;
    void OnSwitchedOff() override { m_heldWeapon = nullptr; }
    void OnUnitDead() override;
    void SetAnimatorOverrider(IUnitWeapon& weapon) override;
    void PlaceLeftHand(const SceneObject& grip);

    Handle<TwoBoneIk> m_leftIK;
    Handle<AimConstraint> m_rightIK;
    Handle<AimConstraint> m_headIK;
    Handle<AimConstraint> m_spineIK;

    Handle<ModularWeapon> m_heldWeapon;  ///< Has the points that the left hand goes to.
    DumpValue m_xAxisValue;
    DumpValue m_yAxisValue;
};

/// Holds a bone of the spine at its own object's rotation, turned by a shift.
class ThirdLookBodyVerticalRotator final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    Handle<SceneObject> m_bodyRotationBone;
    Handle<SceneObject> m_weaponTransform;
    Quat m_bodyShift{1, 0, 0, 0};
};

}  // namespace Orv
