/*
 * Turns the stick axis and the frame's rotation, both read from the shared controller, into
 * movement of the body. Init has to come first, and TryEnableBehaviour sets or captures the speed,
 * velocity or time that Execute then uses frame by frame. The timed movements end by asking the
 * controller for the Run state.
 */
#include "game/soldiers/movement/motion_behaviours.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/physics/character_controller.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/soldiers/animation/soldier_model_controller.h"
#include "game/soldiers/movement/soldier_move_controller.h"

namespace Orv {
namespace {

constexpr float kMovementSmoothness = 0.125f;  ///< Seconds.
constexpr float kVelocityForIdle = 1;          ///< Metres a second.

}  // namespace

void MotionBehaviour::Init(SoldierMoveController& moveController, Broker& broker) {
    m_controller = &moveController;
    m_broker = &broker;
}

Clamper& MoveBehaviour::Speed() const {
    return m_controller->SoldierSettings()[Setting::MovingSpeed];
}

Vec3 MoveBehaviour::GetCurrentVelocity() const {
    // Normalizing drops the stick's deflection: an axis of (0.3, 0.4) becomes (0.6, 0.8), which at
    // speed 5 gives 3 sideways and 4 forward.
    const Vec2 axis = m_controller->MoveAxis();
    return m_controller->CharacterControllerTransform().TransformDirection(Normalized(Vec3(axis.x, 0, axis.y))) *
           Speed().Current();
}

void MoveBehaviour::MoveBody(Vec3 velocity) const {
    m_controller->CharacterController().Move(velocity * Time::Delta());
}

void MoveBehaviour::MoveSmoothly(Vec3 velocity) const {
    // The horizontal smoothers belong to the controller, so the eased speed carries over from one
    // behaviour to the next. The vertical velocity goes in unsmoothed, so jumps and falls are not
    // delayed.
    MoveBody({m_controller->VelocityX().Update(velocity.x, kMovementSmoothness), m_controller->VerticalVelocity(),
              m_controller->VelocityZ().Update(velocity.z, kMovementSmoothness)});
}

void NormalMove::Describe(Fields& fields) {
    fields.Required("speedCoefficient", m_speedCoefficient);
}

bool NormalMove::TryEnableBehaviour() {
    // InAirMove and SlipMove read this current speed as they start, and so take over the pace of
    // the state before.
    Speed().SetCurrent(m_speedCoefficient * Speed().Max());
    return true;
}

void NormalMove::Execute() {
    MoveSmoothly(GetCurrentVelocity());
}

void InAirMove::Describe(Fields& fields) {
    fields.Optional("speedFallPercent", m_speedFallPercent);
}

bool InAirMove::TryEnableBehaviour() {
    m_velocity = m_startedVelocity = GetCurrentVelocity();
    return true;
}

void InAirMove::Execute() {
    // Only a stick that points against the take-off direction brakes, and the loss is kept: 5
    // falls to 4.5, then 4.05. Pushing exactly sideways gives 0 and changes nothing.
    if (Dot(GetCurrentVelocity(), m_startedVelocity) < 0) m_velocity *= m_speedFallPercent;
    MoveSmoothly(m_velocity);
}

void UncontrollableMove::HandleMoveTimer() {
    m_timeMoving -= Time::Delta();
    if (m_timeMoving < 0) m_controller->UpdateMoveState(SoldierMoveState::Run);
}

void JumpOverMove::Describe(Fields& fields) {
    fields.Optional("speedCoefficient", m_speedCoefficient);
}

bool JumpOverMove::TryEnableBehaviour() {
    const float distance =
        2 * m_controller->CurrentJumpOverZone().value().Collider().Radius() + m_controller->CharacterController().Radius();
    // The way is the capsule's width plus the character's radius. Radii of 0.5 and 0.3 give 1.3 m;
    // with coefficient 2 and full speed 5, that takes 0.52 s at 2.5 m/s. A zone must be set
    // beforehand, as value() throws on an empty one.
    m_timeMoving = distance * m_speedCoefficient / Speed().Max();
    m_broker->Publish(JumpOverStartedSignal{m_timeMoving});
    return true;
}

void JumpOverMove::Execute() {
    SceneObject& body = m_controller->CharacterControllerTransform();
    // The position is set directly because JumpOverState disables the character controller, which
    // would otherwise do the moving.
    body.SetPosition(body.Position() + body.Forward() * (Speed().Max() * Time::Delta() / m_speedCoefficient));
    HandleMoveTimer();
}

void SlipMove::Describe(Fields& fields) {
    fields.Optional("timeForMove", m_timeForMove);
}

bool SlipMove::TryEnableBehaviour() {
    m_velocity = GetCurrentVelocity();
    m_velocity.y = m_controller->VerticalVelocity();
    m_timeMoving = m_timeForMove;
    return true;
}

void SlipMove::Execute() {
    MoveBody(m_velocity);
    // A body that hardly moves in spite of the slide's velocity is blocked, which ends the slide
    // before its time.
    if (Length(m_controller->CharacterController().Velocity()) < kVelocityForIdle)
        m_controller->UpdateMoveState(SoldierMoveState::Run);
    HandleMoveTimer();
}

void RotationBehaviour::Execute() {
    HorizontalRotate(m_controller->RotationAxisX());
    VerticalRotate(m_controller->RotationAxisY());
}

void NormalRotation::HorizontalRotate(float degrees) {
    SceneObject& body = m_controller->CharacterControllerTransform();
    // Normalizing keeps rounding errors from piling up in a rotation that is multiplied again with
    // every turn.
    if (degrees != 0) body.SetLocalRotation(Normalized(body.LocalRotation() * AngleAxis(degrees, kUp)));
}

void NormalRotation::VerticalRotate(float degrees) {
    // The clamped angle is what gets stored, so no excess builds up at the limit: 70 plus 10 gives
    // 75, and turning back by 10 gives 65 at once.
    const float pitch = Clamp(m_controller->CurrentVerticalAngle() + degrees, -kMaxVerticalAngle, kMaxVerticalAngle);
    m_controller->SetCurrentVerticalAngle(pitch);
    m_controller->ModelController().VerticalRotationTransform().SetLocalRotation(AngleAxis(pitch, kRight));
}

}  // namespace Orv
