/*
 * Keeps a scene object and its simulated body in step. Setters change values held here, and a
 * changed setting drops the body, which `BeforeStep` builds again from the values as they then
 * stand. `Physics::Step` runs `BeforeStep` on the bodies before `Connect`, so that a joint finds
 * the other body already built. After the simulation's step, `AfterStep` copies pose and
 * velocities back.
 */
#include "engine/physics/rigid_body.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

bool HeedsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

Vec3 OverOneStep(Vec3 push, ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::FixedDelta() : push;
}

Pose PoseOf(const SceneObject& object) {
    return {object.Position(), object.Rotation()};
}

}  // namespace

void RigidBody::Describe(Fields& fields) {
    fields.Optional("mass", m_settings.mass);
    fields.Optional("drag", m_settings.drag);
    fields.Optional("angularDrag", m_settings.angularDrag);
    fields.Optional("friction", m_settings.friction);
    fields.Optional("bounciness", m_settings.bounciness);
    fields.Optional("useGravity", m_settings.useGravity);
    fields.Optional("isKinematic", m_isKinematic);
    fields.Optional("freeze", m_freeze);
    // `Build` gives the simulation a mass of 0 for a body that forces cannot move, so an authored
    // 0 must not pass.
    if (m_settings.mass <= 0) fields.Fail("the mass must be above 0");
}

void RigidBody::SetIsKinematic(bool isKinematic) {
    if (std::exchange(m_isKinematic, isKinematic) != isKinematic) Rebuild();
}

void RigidBody::SetFrozen(Freeze freeze) {
    if (std::exchange(m_freeze, freeze) != freeze) Rebuild();
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (std::exchange(m_settings.useGravity, useGravity) != useGravity) Rebuild();
}

void RigidBody::SetDetectsCollisions(bool detectsCollisions) {
    if (std::exchange(m_detectsCollisions, detectsCollisions) != detectsCollisions) Rebuild();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!IsFree()) return;
    m_velocity = velocity;
    m_isPushed = true;
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!IsFree() || m_freeze == Freeze::Rotation) return;
    m_angularVelocity = angularVelocity;
    m_isPushed = true;
}

// With a step of 0.02 s, a force of 100 on a mass of 50 adds 100 * 0.02 / 50 = 0.04 m/s.
void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    SetVelocity(m_velocity + OverOneStep(force, mode) / (HeedsMass(mode) ? Mass() : 1));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!HeedsMass(mode)) return SetAngularVelocity(m_angularVelocity + OverOneStep(torque, mode));
    if (!IsFree()) return;
    // The change of spin depends on the inertia, which the body knows and which may not be built
    // yet, so the impulse waits for `BeforeStep`.
    m_angularImpulse += OverOneStep(torque, mode);
    m_isPushed = true;
}

void RigidBody::OnCreated() {
    m_joint = GetComponent<RagdollJoint>();
    for (const Handle<Collider>& collider : Owner().GetComponents<Collider>()) {
        collider->m_attachedBody = this;
        collider->Reshape();
    }
}

void RigidBody::OnSwitchedOn() {
    GetWorld().Get<Physics>().m_bodies.push_back(this);
}

void RigidBody::OnSwitchedOff() {
    std::erase(GetWorld().Get<Physics>().m_bodies, this);
    m_body.reset();
    m_velocity = m_angularVelocity = Vec3(0);
}

// A free body keeps its velocities for the new one; freezing rotation alone stops the spin but not
// the travel.
void RigidBody::Rebuild() {
    m_body.reset();
    if (!IsFree()) m_velocity = Vec3(0);
    if (!IsFree() || m_freeze == Freeze::Rotation) m_angularVelocity = Vec3(0);
}

void RigidBody::Build(Simulation& simulation) {
    std::vector<Solid> solids;
    int id = -1;
    for (const Handle<Collider>& collider : Owner().GetComponents<Collider>()) {
        if (!collider->IsSwitchedOn() || collider->IsTrigger()) continue;
        // The first solid collider's id stands for the whole body in contacts. With none it stays
        // -1, which the pair filter refuses.
        if (id < 0) id = collider->m_id;
        solids.insert(solids.end(), collider->Solids().begin(), collider->Solids().end());
    }
    BodySettings settings = m_settings;
    if (!IsFree()) settings.mass = 0;
    settings.turns = m_freeze == Freeze::None && !solids.empty();
    m_pose = PoseOf(Owner());
    m_body = std::make_unique<Simulation::Body>(simulation, id, solids, m_pose, settings);
    // The new body starts at rest, so the velocities held here must be handed over in this same
    // `BeforeStep`.
    m_isPushed = true;
}

void RigidBody::BeforeStep(Simulation& simulation) {
    if (!m_detectsCollisions) return;
    if (!m_body) Build(simulation);
    if (PoseOf(Owner()) != m_pose) {
        m_pose = PoseOf(Owner());
        m_body->SetPose(m_pose);
    }
    // Taking the flag and the impulse out as they are read makes a torque count for one step only.
    if (std::exchange(m_isPushed, false))
        m_body->SetVelocities(m_velocity, m_angularVelocity + m_body->SpinFrom(std::exchange(m_angularImpulse, Vec3(0))));
    // `AfterStep` overwrites `m_velocity` before collisions are reported, and they need the speed
    // of approach.
    m_velocityBeforeStep = m_velocity;
}

void RigidBody::Sleep() {
    if (m_body) m_body->Sleep();
    m_velocity = m_angularVelocity = Vec3(0);
}

void RigidBody::Connect() {
    // Asked anew each step, since rebuilding either body takes the joint out of the world.
    if (!m_body || !m_joint || !IsFree() || m_body->IsJoined()) return;
    const RigidBody* other = m_joint->ConnectedBody();
    if (other && other->m_body) m_body->Join(*other->m_body, m_joint->Settings());
}

void RigidBody::AfterStep() {
    if (!IsAwake()) return;
    const Pose pose = m_body->GetPose();
    Owner().SetPose(pose.position, pose.rotation);
    // Read back from the object, not copied from `pose`: any rounding on the way would look to
    // `BeforeStep` like a move by someone else.
    m_pose = PoseOf(Owner());
    m_velocity = m_body->Velocity();
    m_angularVelocity = m_body->AngularVelocity();
}

void RagdollJoint::Describe(Fields& fields) {
    fields.Required("connectedBody", m_connectedBody);
    fields.Optional("axis", m_axis);
    fields.Optional("bend", m_bend);
    fields.Optional("swing", m_settings.swing);
    fields.Optional("twist", m_settings.twist);
}

void RagdollJoint::OnCreated() {
    const SceneObject& other = m_connectedBody->Owner();
    const Quat alongLimb = FromToRotation(kRight, m_axis);
    m_settings.ownFrame = {Vec3(0), alongLimb};
    // Without a bend both frames coincide in the world at this moment, as the other body's
    // rotation cancels out, so the limits start from zero here.
    m_settings.otherFrame = {other.InverseTransformDirection(Owner().Position() - other.Position()),
                             Inverse(other.Rotation()) * Owner().Rotation() * m_bend * alongLimb};
}

}  // namespace Engine
