/*
 * Extends the base controller for the body that others see, with smoothed movement axes and
 * inverse kinematics for hands, head and spine. SetAnimatorOverrider remembers the weapon if it is
 * a ModularWeapon, and each late frame takes the hand's targets from it until the soldier dies. A
 * separate component turns a body bone with its owner's rotation.
 */
#include "game/soldiers/animation/third_look_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/combat/weapons/modular_weapon.h"

namespace Orv {
namespace {

constexpr float kAxisSmoothTime = 0.2f;  ///< Seconds.
constexpr float kSpineRigWeight = 0.5f;

}  // namespace

void ThirdLookAnimatorController::Describe(Fields& fields) {
    BaseSoldierAnimatorController::Describe(fields);
    fields.Required("leftIK", m_leftIK);
    fields.Required("rightIK", m_rightIK);
    fields.Required("headIK", m_headIK);
    fields.Required("spineIK", m_spineIK);
}

void ThirdLookAnimatorController::Initialize(Broker& broker) {
    BaseSoldierAnimatorController::Initialize(broker);
    // Starts the smoothing afresh, so that the new soldier does not inherit the last one's motion.
    m_xAxisValue = m_yAxisValue = DumpValue();
}

// The base keeps the raw axis; only the animator sees the smoothed one, which moves on with each
// call.
void ThirdLookAnimatorController::SetMoveAxis(Vec2 axis) {
    BaseSoldierAnimatorController::SetMoveAxis(axis);
    m_animator->SetFloat("AxisX", m_xAxisValue.Update(axis.x, kAxisSmoothTime));
    m_animator->SetFloat("AxisY", m_yAxisValue.Update(axis.y, kAxisSmoothTime));
}

void ThirdLookAnimatorController::SetIsSitting(bool isSitting) {
    BaseSoldierAnimatorController::SetIsSitting(isSitting);
    m_animator->SetBool("Sitting", isSitting);
}

void ThirdLookAnimatorController::SetAnimatorOverrider(IUnitWeapon& weapon) {
    BaseSoldierAnimatorController::SetAnimatorOverrider(weapon);
    // Null for any other kind of weapon, and OnLateFrame then returns at once.
    m_heldWeapon = dynamic_cast<ModularWeapon*>(&weapon);
}

void ThirdLookAnimatorController::OnUnitDead() {
    BaseSoldierAnimatorController::OnUnitDead();
    m_heldWeapon = nullptr;
}

void ThirdLookAnimatorController::OnLateFrame() {
    if (!m_heldWeapon) return;
    // Sprinting takes all four weights to zero and leaves the arms and spine to the clips.
    const float aiming = IsSprinting() ? 0 : 1;
    const SceneObject* grip = m_heldWeapon->IK_LeftHand();
    if (grip) PlaceLeftHand(*grip);
    // A weapon without a left-hand grip gets no pull on that hand, whatever "IKBlend" says.
    m_leftIK->SetWeight(grip ? aiming * m_animator->GetFloat("IKBlend") : 0);
    m_headIK->SetWeight(aiming * m_animator->GetFloat("IKHead"));
    m_rightIK->SetWeight(aiming);
    m_spineIK->SetWeight(aiming * kSpineRigWeight);
}

// Starts at the grip and is drawn first towards the magazine, then from there towards the shutter.
// With both shares at 0.5, the position is a quarter grip, a quarter magazine and half shutter. A
// missing point or a share of zero changes nothing.
void ThirdLookAnimatorController::PlaceLeftHand(const SceneObject& grip) {
    Vec3 position = grip.Position();
    Quat rotation = grip.Rotation();
    const auto reachFor = [&](const SceneObject* point, NameHash parameter) {
        const float share = m_animator->GetFloat(parameter);
        if (!point || share <= 0) return;
        position = Lerp(position, point->Position(), share);
        rotation = Lerp(rotation, point->Rotation(), share);
    };
    reachFor(m_heldWeapon->IK_Magazine(), "IKMagazine");
    reachFor(m_heldWeapon->IK_Shutter(), "IKShutter");
    m_leftIK->Target().SetPose(position, rotation);
}

void ThirdLookBodyVerticalRotator::Describe(Fields& fields) {
    fields.Optional("bodyRotationBone", m_bodyRotationBone);
    fields.Optional("weaponTransform", m_weaponTransform);
    fields.Optional("bodyShift", m_bodyShift);
}

void ThirdLookBodyVerticalRotator::OnLateFrame() {
    // The order of the factors matters: swapped, the shift and the owner's rotation would
    // generally give another pose.
    if (m_bodyRotationBone && m_weaponTransform) m_bodyRotationBone->SetLocalRotation(m_bodyShift * Owner().LocalRotation());
}

}  // namespace Orv
