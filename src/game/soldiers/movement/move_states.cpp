/*
 * Answers movement commands and physics steps by asking the controller for another state through
 * UpdateMoveState. Entering or leaving a state can adjust the character's height, vertical
 * velocity or collision, and announces changes through the broker. CanDisableState and
 * TryEnableState may refuse a change, so a request is no guarantee. Running and sprinting also
 * listen to signals while active, and step down when the controller no longer allows them.
 */
#include "game/soldiers/movement/move_states.h"

#include "engine/core/clock.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/soldiers/movement/soldier_move_controller.h"

namespace Orv {
namespace {

constexpr float kHeightForSit = 1.2f;   ///< Metres.
constexpr float kHeightForStay = 1.8f;  ///< Metres.
constexpr float kHeadRoomTop = 1.26f;

}  // namespace

void MoveState::Init(SoldierMoveController& controller, Broker& broker) {
    m_controller = &controller;
    m_broker = &broker;
}

void MoveState::OnFixedUpdate() {
    if (!m_controller->CharacterController().IsGrounded()) m_controller->UpdateMoveState(SoldierMoveState::InAir);
}

void WalkState::Jump() {
    if (m_controller->CanJumpOver()) return m_controller->UpdateMoveState(SoldierMoveState::JumpOver);
    // Only the velocity is set here. The jump becomes a state of its own when OnFixedUpdate finds
    // the soldier off the ground, and InAirState keeps the upward speed.
    m_controller->SetVerticalVelocity(m_controller->JumpForce());
    m_broker->Publish(Jumped{});
}

void WalkState::Run() {
    if (m_controller->CanRun()) m_controller->UpdateMoveState(SoldierMoveState::Run);
}

void WalkState::Sprint() {
    if (m_controller->CanSprint()) m_controller->UpdateMoveState(SoldierMoveState::Sprint);
}

void WalkState::Sit() {
    m_controller->UpdateMoveState(SoldierMoveState::Sit);
}

bool RunState::TryEnableState() {
    SubscribeToCheckRestrictions();
    m_broker->Publish(RunningChanged{true});
    return true;
}

void RunState::DisableState() {
    m_broker->Publish(RunningChanged{false});
    m_watch.Clear();
}

void RunState::SubscribeToCheckRestrictions() {
    // Dropping the old subscriptions first keeps a repeated call from checking twice for each
    // signal.
    m_watch.Clear();
    CheckRestrictionsOn<AimingChangedSignal>();
    CheckRestrictionsOn<MoveAxisChanged>();
    CheckRestrictionsOn<WeaponFiredSignal>();
}

void RunState::ForceCheckRestrictions() {
    if (!m_controller->CanRun()) m_controller->UpdateMoveState(SoldierMoveState::Walk);
}

bool SprintState::TryEnableState() {
    // The steps of RunState are repeated here and not called, since calling them would announce
    // running as well. The subscribing method is virtual and adds the reload signal for sprinting.
    SubscribeToCheckRestrictions();
    m_broker->Publish(SprintingChanged{true});
    return true;
}

void SprintState::DisableState() {
    m_broker->Publish(SprintingChanged{false});
    m_watch.Clear();
}

void SprintState::Sit() {
    m_controller->UpdateMoveState(SoldierMoveState::Slip);
}

void SprintState::SubscribeToCheckRestrictions() {
    RunState::SubscribeToCheckRestrictions();
    CheckRestrictionsOn<WeaponStartReloadSignal>();
}

void SprintState::ForceCheckRestrictions() {
    // Steps down to Run and not straight to Walk; Run then checks its own restriction at the next
    // signal it watches.
    if (!m_controller->CanSprint()) m_controller->UpdateMoveState(SoldierMoveState::Run);
}

bool SitState::CanDisableState() const {
    const Engine::CharacterController& character = m_controller->CharacterController();
    const Vec3 feet = character.Owner().Position();
    // The capsule's round ends reach one radius beyond these two points. While anything fills that
    // space the soldier has to stay crouched, as standing up would push the taller body into it.
    const CapsuleSolid headRoom{feet + kUp * kHeightForSit, feet + kUp * kHeadRoomTop, character.Radius()};
    return m_controller->IsClear(headRoom);
}

bool SitState::TryEnableState() {
    SetHeight(kHeightForSit);
    m_broker->Publish(SittingChanged{true});
    return true;
}

void SitState::DisableState() {
    SetHeight(kHeightForStay);
    m_broker->Publish(SittingChanged{false});
}

void SitState::StandUp() {
    m_controller->UpdateMoveState(SoldierMoveState::Run);
}

void SitState::SetHeight(float height) {
    Engine::CharacterController& character = m_controller->CharacterController();
    character.SetHeight(height);
    // The centre moves to half the height so that the feet stay in place: 0.9 for 1.8 standing,
    // 0.6 for 1.2 crouching.
    character.SetCenter({character.Center().x, height / 2, character.Center().z});
}

bool SlipState::TryEnableState() {
    if (m_timeRecharging) return false;
    m_broker->Publish(SlippingChanged{true});
    return true;
}

void SlipState::DisableState() {
    m_broker->Publish(SlippingChanged{false});
    // The pause starts when the slide ends. Tick has to run in the other states too, or it would
    // not count down, and TryEnableState would go on refusing.
    m_timeRecharging = m_controller->SlipCooldown();
}

void SlipState::Tick() {
    if (!m_timeRecharging) return;
    *m_timeRecharging -= Time::Delta();
    if (*m_timeRecharging < 0) m_timeRecharging.reset();
}

bool InAirState::TryEnableState() {
    m_broker->Publish(GroundedChanged{false});
    // Landing leaves the vertical velocity at Gravity(). With -10, walking off a ledge would begin
    // at that speed, so it is raised to 0, while a jump's 6 is kept.
    m_controller->SetVerticalVelocity(std::max(0.0f, m_controller->VerticalVelocity()));
    m_fallingVelocity = 0;
    return true;
}

void InAirState::DisableState() {
    m_broker->Publish(GroundedChanged{true});
    m_broker->Publish(SoldierFell{m_fallingVelocity});
    // A constant downward velocity presses the soldier to the ground, so that slopes and steps do
    // not count as leaving it.
    m_controller->SetVerticalVelocity(m_controller->Gravity());
}

void InAirState::OnUpdate() {
    m_controller->SetVerticalVelocity(m_controller->VerticalVelocity() + m_controller->Gravity() * Time::Delta());
}

void InAirState::OnFixedUpdate() {
    const Engine::CharacterController& character = m_controller->CharacterController();
    if (character.IsGrounded()) return m_controller->UpdateMoveState(SoldierMoveState::Run);
    // Recorded only while still in the air, because on the landing step the ground has already
    // stopped the body. DisableState reports this last value as the speed of the fall.
    m_fallingVelocity = character.Velocity().y;
}

bool JumpOverState::TryEnableState() {
    // With the controller off, JumpOverMove can carry the body through the obstacle by setting its
    // position.
    m_controller->CharacterController().SetEnabled(false);
    return true;
}

void JumpOverState::DisableState() {
    m_broker->Publish(JumpOverEndedSignal{});
    m_controller->CharacterController().SetEnabled(true);
    // The zone is given up only on leaving, since JumpOverMove needs it to work out the length of
    // the vault.
    m_controller->SetCurrentJumpOverZone(std::nullopt);
}

}  // namespace Orv
