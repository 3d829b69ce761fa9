#pragma once

#include <memory>

#include "engine/core/enum.h"
#include "engine/physics/simulation.h"
#include "engine/scene/component.h"

namespace Engine {

class RagdollJoint;

/// How a push is meant: spread over the next step or at once, and with or without regard to mass.
ENUM(ForceMode, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5);

/// The motions that a body is denied.
ENUM(Freeze, None, Rotation, All);

/// Lets forces move an object, in the shape of its own solid colliders. A kinematic or wholly frozen body follows its object
/// instead.
class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;

    float Mass() const { return m_settings.mass; }
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool isKinematic);
    Freeze Frozen() const { return m_freeze; }
    void SetFrozen(Freeze freeze);
    void SetUseGravity(bool useGravity);
    /// Without this the body is out of the simulation altogether.
    void SetDetectsCollisions(bool detectsCollisions);

    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return m_angularVelocity; }  ///< Radians a second.
    void SetAngularVelocity(Vec3 angularVelocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    bool IsAwake() const { return m_body && m_body->IsAwake(); }

private:
    friend class Collider;
    friend class Physics;

    void OnCreated() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    bool IsFree() const { return !m_isKinematic && m_freeze != Freeze::All; }
    /// The body is made again, as it is then, before the next step.
    void Rebuild();
    void Build(Simulation& simulation);
    void BeforeStep(Simulation& simulation);
    void Connect();
    void AfterStep();

    BodySettings m_settings;
    bool m_isKinematic = false;
    bool m_detectsCollisions = true;
    Freeze m_freeze = Freeze::None;
    Handle<RagdollJoint> m_joint;

    std::unique_ptr<Simulation::Body> m_body;
    Pose m_pose;                   ///< Where the object was left; a difference means that someone has moved it.
    Vec3 m_velocity{0};            ///< Metres a second.
    Vec3 m_angularVelocity{0};     ///< Radians a second, about each axis of the world.
    Vec3 m_angularImpulse{0};      ///< The torques of this step times its length: newton metre seconds.
    Vec3 m_velocityBeforeStep{0};  ///< Metres a second.
    bool m_isPushed = false;
};

/// Hangs the body of its object on another at the object's origin. Its limits are measured from the pose in the template.
class RagdollJoint final : public Component {
public:
    void Describe(Fields& fields) override;

    RigidBody* ConnectedBody() const { return m_connectedBody.Get(); }
    const JointSettings& Settings() const { return m_settings; }

private:
    void OnCreated() override;

    Handle<RigidBody> m_connectedBody;
    Vec3 m_axis{0, -1, 0};    ///< Along the limb.
    Quat m_bend{1, 0, 0, 0};  ///< Turns the middle of the cone away from the template's pose, as a knee needs.
    JointSettings m_settings;
};

}  // namespace Engine
