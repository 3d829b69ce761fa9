/*
 * Turns a unit's messages into short torques on its rigid body. On the first frame the component
 * finds its body and subscribes to the unit; Reaction then works out an axis for the message and
 * Kick hands it to the PhysicEffect of that type. Apply replaces that effect's running routine
 * with a new one, which pushes on the physics steps with falling strength. The length of the axis
 * carries the strength of the event, so it is not normalised on the way.
 */
#include "game/effects/physics/physic_effects.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/vehicles/drive_changes.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/contracts/vehicles/unit_hit_message.h"

namespace Orv {
namespace {

constexpr float kSamePoint = 0.00001f;  ///< Metres.
// Compared with a squared length, so it stands for an axis shorter than 0.00001.
constexpr float kZeroAxis = 1e-10f;
/// A braking kick is softer than one that sets off.
constexpr float kBrakingShare = 0.7f;

/// Adds the torque times the time left on each physics step, so that it fades to nothing.
Routine FadingTorque(Handle<RigidBody> rigidbody, Vec3 torque, float duration, ForceMode forceMode) {
    // The time left is also the factor of the push, so a longer duration kicks harder as well as
    // longer: with 0.5 s and a step of 0.02 s the first push is 0.48 of the torque. The handle is
    // tested again on each step because the body may be gone after a wait.
    for (float left = duration; left >= 0 && rigidbody;) {
        left -= Time::FixedDelta();
        rigidbody->AddTorque(torque * left, forceMode);
        co_await FixedStep();
    }
}

}  // namespace

void PhysicEffect::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Required("type", type);
    fields.Optional("duration", duration);
    fields.Optional("torque", torque);
    fields.Optional("forceMode", forceMode);
    fields.Optional("debug", debug);
}

void PhysicEffect::Apply(Component& runner, RigidBody& rigidbody, const Vec3& axis) {
    // Comes before the checks below, so a call with a zero axis or a switched-off runner still
    // ends the kick that is running.
    torqueRoutine.Stop();
    if (debug)
        Log::Warning("'{0}' - Apply '{1}'! Time: '{2}'; Dir: '{3}'; Force: '{4}'", rigidbody.Owner().Name(), type, duration, axis,
                     torque);
    if (!runner.IsSwitchedOn()) return;
    if (glm::dot(axis, axis) < kZeroAxis) return;
    torqueRoutine = StartRoutine(runner, TorqueForce(rigidbody, axis));
}

Routine PhysicEffect::TorqueForce(Handle<RigidBody> rigidbody, Vec3 axis) {
    if (debug)
        Log::Warning("'{0}' - TorqueForce '{1}'! Time: '{2}'; Dir: '{3}'; Force: '{4}'", rigidbody->Owner().Name(), type,
                     duration, axis, torque);
    // The axis scales the torque: a braking axis of length 0.7 gives 0.7 of the configured torque.
    return FadingTorque(std::move(rigidbody), axis * torque, duration, forceMode);
}

void PhysicEffects::Describe(Fields& fields) {
    fields.Optional("rigidbody", m_rigidbody);
    fields.Optional("effects", m_effects);
}

void PhysicEffects::Inject(Container& services) {
    m_input = services.TryGet<IInput>();
}

void PhysicEffects::OnFirstFrame() {
    // Leaves before subscribing, so m_unit stays null and Reaction would return at its first
    // check.
    if (m_input && m_input->IsMobile()) return SetEnabled(false);
    if (!m_rigidbody) m_rigidbody = GetComponent<RigidBody>();
    m_unit = GetComponent<IUnitBehaviour>();
    if (m_unit) m_unit->AddSubscriber(*this);
}

SceneObject* PhysicEffects::Turret() {
    if (!m_turret) m_turret = Owner().Find("Turret");
    if (!m_turret) m_turret = Owner().Find("Body/Turret");
    return m_turret.Get();
}

PhysicEffect* PhysicEffects::Effect(PhysicEffectType type) {
    // Filled on the first lookup with pointers into m_effects. The vector must not grow, shrink or
    // be reassigned after that, or the pointers dangle.
    if (m_effectsDictionary.empty()) {
        for (PhysicEffect& effect : m_effects) m_effectsDictionary.Set(effect.Type(), &effect);
    }
    return m_effectsDictionary.ValueOr(type, nullptr);
}

void PhysicEffects::Kick(PhysicEffectType type, const Vec3& axis) {
    PhysicEffect* effect = Effect(type);
    if (effect && m_rigidbody) effect->Apply(*this, *m_rigidbody, axis);
}

void PhysicEffects::Reaction(Message message, const Parameters& parameters) {
    if (!m_unit) return;
    const SceneObject& unit = m_unit->Transform();
    const Vec3 up = unit.Up();
    switch (message) {
    case Message::Hit: {
        const UnitHitMessage hit = Unpack<UnitHitMessage>(parameters);
        if (!hit.isHit) return;
        const Vec3 toHit = hit.position - unit.Position();
        // The cross product lies level with the unit and at right angles to the hit. Its length is
        // the sine of the angle between the hit and up, so a hit from the side kicks fully and one
        // from straight above not at all. A hit at the unit's own position has no direction to
        // normalise and gets a zero axis.
        const Vec3 axis = glm::length(toHit) < kSamePoint ? Vec3(0) : glm::cross(glm::normalize(toHit), up);
        return Kick(PhysicEffectType::Hit, axis);
    }
    case Message::WeaponUsed: {
        const SceneObject* turret = Turret();
        // The recoil follows the turret's facing, which may differ from the hull's; a unit without
        // a turret uses its own.
        return Kick(PhysicEffectType::Shot, glm::cross((turret ? *turret : unit).Forward(), up));
    }
    case Message::MoveStateChange: {
        const auto change = MoveChange::FromParameters(parameters);
        // The sign of the direction turns the axis round, and a direction of 0 gives a zero axis,
        // which stops the last kick without starting another.
        const float share = static_cast<float>(change.direction) * (change.isBraking ? kBrakingShare : 1.0f);
        return Kick(PhysicEffectType::Acceleration, share * glm::cross(unit.Forward(), up));
    }
    case Message::SteerStateChange: {
        const auto change = SteerChange::FromParameters(parameters);
        const float share = change.speedShare * static_cast<float>(change.direction);
        return Kick(PhysicEffectType::Steering, share * glm::cross(unit.Right(), up));
    }
    default: return;
    }
}

Routine PhysicEffects::TorqueForce(float time, int direction, float torque, Vec3 axis) {
    while (time > 0 && m_rigidbody) {
        // Multiplies by the time before subtracting the step, so the first push gets the full
        // time: 0.5 s gives factors 0.5, 0.48 and so on at a step of 0.02 s. The body is read from
        // the member each time, so a body set meanwhile gets the remaining pushes.
        m_rigidbody->AddTorque(axis * torque * static_cast<float>(direction) * time, ForceMode::Impulse);
        time -= Time::FixedDelta();
        co_await FixedStep();
    }
}

}  // namespace Orv
