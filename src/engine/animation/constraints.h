#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Late-frame orders. Code that places an IK target from an aimed bone runs between the two.
inline constexpr int kAimConstraintOrder = 100;
inline constexpr int kTwoBoneIkOrder = 200;

/// A bone that a constraint turns after the clips. Where no clip resets the bone, last frame's turn is undone, so that turns
/// never add up.
class ConstrainedBone {
public:
    void Release(SceneObject& bone);
    /// Turns the released bone part of the way from its animated rotation to its present one.
    void Settle(SceneObject& bone, float weight);

private:
    Quat m_animated{1, 0, 0, 0};
    std::optional<Quat> m_constrained;
};

/// Turns its object so that one of its axes points at a target.
class AimConstraint final : public Component {
public:
    void Describe(Fields& fields) override;

    float Weight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }

private:
    int StepOrder() const override { return kAimConstraintOrder; }
    void OnLateFrame() override;

    Handle<SceneObject> m_target;
    Vec3 m_axis = kForward;
    float m_weight = 1;   ///< 0 leaves the animated bone, 1 aims it fully.
    float m_limit = 180;  ///< Degrees from the animated direction.
    ConstrainedBone m_bone;
};

/// Bends a limb of two bones so that its tip takes the target's place and rotation.
class TwoBoneIk final : public Component {
public:
    void Describe(Fields& fields) override;

    float Weight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }
    SceneObject& Target() const { return *m_target; }
    SceneObject* Hint() const { return m_hint.Get(); }

private:
    int StepOrder() const override { return kTwoBoneIkOrder; }
    void OnLateFrame() override;
    void Reach(SceneObject& upper, SceneObject& lower, const SceneObject& tip) const;

    Handle<SceneObject> m_tip;  ///< Its parent and grandparent are the limb.
    Handle<SceneObject> m_target;
    Handle<SceneObject> m_hint;  ///< The side to which the middle joint bends; without one, the side it is on.
    float m_weight = 1;          ///< 0 leaves the animated limb, 1 reaches the target fully.
    float m_rotationWeight = 1;  ///< A factor on `m_weight` for the tip's rotation.
    ConstrainedBone m_upperBone;
    ConstrainedBone m_lowerBone;
    ConstrainedBone m_tipBone;
};

}  // namespace Engine
