#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class IInput;
class IUnitBehaviour;

/// The events that rock a vehicle's body.
ENUM(PhysicEffectType, None, Shot, Hit, Acceleration, Steering);

/// One kind of rocking: a torque that fades to nothing over its duration.
struct PhysicEffect {
    void Describe(Fields& fields);
    PhysicEffectType Type() const { return type; }
    /// Restarts the kick on the component's routines, about the axis.
    void Apply(Component& runner, RigidBody& rigidbody, const Vec3& axis);
    Routine TorqueForce(Handle<RigidBody> rigidbody, Vec3 axis);

    std::string name;
    PhysicEffectType type = PhysicEffectType::None;
    float duration = 0;  ///< Seconds.
    float torque = 0;    ///< Newton metres at the start, or radians a second for the modes that ignore mass.
    ForceMode forceMode = ForceMode::Impulse;
    bool debug = false;
    RoutineHandle torqueRoutine;
};

/// Rocks a unit's body when it is hit, fires, sets off or brakes, and steers. Only where the input is not a touch screen.
class PhysicEffects final : public Component, public SubscriberBase {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    std::string Description() const override { return "[PhysicEffects] " + Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;

    RigidBody* Rigidbody() const { return m_rigidbody.Get(); }
    void SetRigidbody(RigidBody* rigidbody) { m_rigidbody = rigidbody; }
    SceneObject* Turret();
    /// A fading impulse torque about the axis, on every physics step while time is left.
    Routine TorqueForce(float time, int direction, float torque, Vec3 axis);

private:
    void OnFirstFrame() override;
    PhysicEffect* Effect(PhysicEffectType type);
    void Kick(PhysicEffectType type, const Vec3& axis);

    Handle<RigidBody> m_rigidbody;
    Handle<SceneObject> m_turret;
    std::vector<PhysicEffect> m_effects;
    Handle<IUnitBehaviour> m_unit;
    IInput* m_input = nullptr;
    OrderedMap<PhysicEffectType, PhysicEffect*> m_effectsDictionary;
};

}  // namespace Orv
