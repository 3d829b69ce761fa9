/*
 * Turns bones after the clips have posed them, either to aim an axis at a target or to make a limb
 * reach one. Each late frame a constraint releases its bones to their animated rotations, sets the
 * full solution in world space, and then settles each bone part of the way by weight.
 * ConstrainedBone carries the state from frame to frame that keeps these turns from piling up.
 */
#include "engine/animation/constraints.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

constexpr float kSlack = 1e-3f;  ///< Metres that a limb stays short of straight or folded.

void Swing(SceneObject& bone, Vec3 from, Vec3 to) {
    bone.SetRotation(FromToRotation(from, to) * bone.Rotation());
}

}  // namespace

// A bone that still has exactly the rotation left by Settle was not written since, so its animated
// rotation is put back. Any other value is new animation and becomes the one to blend from. The
// exchange clears the note, so one turn is undone only once.
void ConstrainedBone::Release(SceneObject& bone) {
    if (std::exchange(m_constrained, std::nullopt) == bone.LocalRotation()) bone.SetLocalRotation(m_animated);
    m_animated = bone.LocalRotation();
}

void ConstrainedBone::Settle(SceneObject& bone, float weight) {
    if (weight < 1) bone.SetLocalRotation(Slerp(m_animated, bone.LocalRotation(), weight));
    // Read back from the bone, not computed, because Release compares for exact equality.
    m_constrained = bone.LocalRotation();
}

void AimConstraint::Describe(Fields& fields) {
    fields.Required("target", m_target);
    fields.Optional("axis", m_axis);
    fields.Optional("weight", m_weight);
    fields.Optional("limit", m_limit);
}

void AimConstraint::OnLateFrame() {
    SceneObject& bone = Owner();
    // Comes before the early return, so a bone goes back to its animation when the weight drops to
    // 0.
    m_bone.Release(bone);
    if (m_weight <= 0 || !m_target) return;
    const Quat animated = bone.Rotation();
    // `animated * m_axis` is the bone's own axis in world space, and the turn that brings it onto
    // the target goes on top of the animated rotation. With a limit of 60, a target 90 degrees
    // away turns the bone by 60.
    const Quat aimed = FromToRotation(animated * m_axis, m_target->Position() - bone.Position()) * animated;
    bone.SetRotation(RotateTowards(animated, aimed, m_limit));
    m_bone.Settle(bone, m_weight);
}

void TwoBoneIk::Describe(Fields& fields) {
    fields.Required("tip", m_tip);
    fields.Required("target", m_target);
    fields.Optional("hint", m_hint);
    fields.Optional("weight", m_weight);
    fields.Optional("rotationWeight", m_rotationWeight);
    // OnLateFrame dereferences the tip's parent and grandparent without a check.
    if (!m_tip->Parent() || !m_tip->Parent()->Parent()) fields.Fail("the tip needs two bones above it");
}

void TwoBoneIk::OnLateFrame() {
    SceneObject& tip = *m_tip;
    SceneObject& lower = *tip.Parent();
    SceneObject& upper = *lower.Parent();
    // All three are released before any position is read, since a turn of an upper bone moves
    // those below it.
    m_upperBone.Release(upper);
    m_lowerBone.Release(lower);
    m_tipBone.Release(tip);
    if (m_weight <= 0 || !m_target) return;
    // Read before Reach, which would turn the target too if it hangs below the limb.
    const Quat grip = m_target->Rotation();
    Reach(upper, lower, tip);
    // Set after Reach, because turning the two bones above also turns the tip.
    tip.SetRotation(grip);
    m_upperBone.Settle(upper, m_weight);
    m_lowerBone.Settle(lower, m_weight);
    m_tipBone.Settle(tip, m_weight * m_rotationWeight);
}

void TwoBoneIk::Reach(SceneObject& upper, SceneObject& lower, const SceneObject& tip) const {
    const Vec3 root = upper.Position();
    const Vec3 joint = lower.Position();
    const float upperLength = Distance(root, joint);
    // Only the positions of the tip and the hint are read here, so their poses wait until something needs them.
    const float lowerLength = Distance(joint, tip.PositionOnce());
    const Vec3 toTarget = m_target->Position() - root;
    const Vec3 direction = Normalized(toTarget);
    // Keeps the triangle of the two bones and the span from collapsing, and the divisor below
    // above 0. Bones of 0.4 and 0.3 allow a span from 0.101 to 0.699.
    const float span = Clamp(Length(toTarget), std::abs(upperLength - lowerLength) + kSlack, upperLength + lowerLength - kSlack);

    Vec3 side = Normalized(ProjectOnPlane((m_hint ? m_hint->PositionOnce() : joint) - root, direction));
    // With the hint or joint on the line to the target, no side is left after the projection, so
    // the limb bends to the downward side of that direction.
    if (side == Vec3(0)) side = LookRotation(direction) * -kUp;
    // The law of cosines places the joint along and beside the line to the target. Bones of 0.4
    // and 0.3 with a span of 0.5 give 0.32 along and 0.24 aside. The max keeps rounding from
    // putting a negative number under the root.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span);
    const float aside = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    Swing(upper, joint - root, direction * along + side * aside);
    // Positions are read again because the first swing moved them. The goal uses the clamped span,
    // as the target itself may be out of reach.
    Swing(lower, tip.PositionOnce() - lower.Position(), root + direction * span - lower.Position());
}

}  // namespace Engine
