/*
 * State behaviours that report the end of blows and throws, and fit clips to the game's timing by
 * writing scale parameters into the animator.
 */
#include "game/soldiers/animation/state_behaviours.h"

#include "engine/assets/fields.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {
namespace {

constexpr float kShortestAction = 0.001f;  ///< Seconds.

// The field is read as an enum value, and the hash of that value's name becomes the animator
// parameter.
template <class Name>
NameHash ReadParameter(Fields& fields, std::string_view field) {
    Name name{};
    fields.Required(field, name);
    return NameHash(EnumName(name));
}

}  // namespace

void PunchStateBehaviour::OnStateExited(Animator&) {
    Event(Message::UpperAnimationEnded);
}

void ThrowStateBehaviour::OnStateExited(Animator& animator) {
    Event(Message::UpperAnimationEnded);
    animator.SetInteger("Threw", 0);
}

void ScaleCalculateStateBehaviour::Describe(Fields& fields) {
    m_timeParameter = ReadParameter<AnimatorParameter>(fields, "timeParameter");
    m_scaleParameter = ReadParameter<AnimatorScaleParameter>(fields, "scaleParameter");
    fields.Optional("additionalTransitionDuration", m_additionalTransitionDuration);
}

void ScaleCalculateStateBehaviour::OnStateEntered(Animator& animator, float length) {
    const float time = animator.GetFloat(m_timeParameter) - m_additionalTransitionDuration;
    animator.SetFloat(m_scaleParameter, length / std::max(kShortestAction, time));
}

void MoveAnimationSpeedCalculator::Describe(Fields& fields) {
    fields.Optional("baseAnimationMoveSpeed", m_baseAnimationMoveSpeed);
}

// Uses the maximum of the speed setting, not the current pace: 5.78 against a base of 2.89 gives
// 2.
void MoveAnimationSpeedCalculator::OnStateUpdated(Animator& animator) {
    if (!m_unit) m_unit = animator.Owner().GetComponentInParent<IUnitBehaviour>();
    if (m_unit) animator.SetFloat("MoveScale", m_unit->Settings()[Setting::MovingSpeed].Max() / m_baseAnimationMoveSpeed);
}

}  // namespace Orv
