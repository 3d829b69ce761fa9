#pragma once

#include "engine/animation/animator.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class IUnitBehaviour;

/// The animator parameters that hold how long an action takes, in seconds.
ENUM(AnimatorParameter, HolsterTime, DrawTime, ReloadingTime, JumpOverTime, ConsumableUsingTime, ThrowTime, SwungTime);

/// The animator parameters that states take their speed from.
ENUM(AnimatorScaleParameter, HolsterScale, DrawScale, ReloadingScale, JumpOverScale, ConsumableUsingScale, ThrowScale,
     SwungScale);

/// Code on an animator's state that can be subscribed to.
class AnimatorStateMachineSenderBase : public StateBehaviour, public SenderBase {
public:
    std::string Description() const override { return ClassName(); }
};

/// Marks the state of a shot.
class FireStateBehaviour final : public AnimatorStateMachineSenderBase {};

/// Announces the end of a blow.
class PunchStateBehaviour final : public AnimatorStateMachineSenderBase {
public:
    void OnStateExited(Animator& animator) override;
};

/// Announces the end of a throw.
class ThrowStateBehaviour final : public AnimatorStateMachineSenderBase {
public:
    void OnStateExited(Animator& animator) override;
};

/// Sets the speed of its state so that it lasts as long as the action that it shows.
class ScaleCalculateStateBehaviour final : public AnimatorStateMachineSenderBase {
public:
    void Describe(Fields& fields) override;
    void OnStateEntered(Animator& animator, float length) override;

private:
    NameHash m_timeParameter;
    NameHash m_scaleParameter;
    float m_additionalTransitionDuration = 0;  ///< Seconds of the action that are left for the way out of the state.
};

/// Matches the stride of its state to the soldier's speed.
class MoveAnimationSpeedCalculator final : public StateBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStateUpdated(Animator& animator) override;

private:
    float m_baseAnimationMoveSpeed = 2.89f;  ///< Metres a second that the clips were made for.
    Handle<IUnitBehaviour> m_unit;
};

}  // namespace Orv
