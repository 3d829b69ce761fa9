/*
 * Routes a soldier's input signals to the active entry of its state table and switches entries
 * when both the old and the new one agree. Init wires the entries and enters Run; it has to come
 * before the updates, because they go through m_active. In a frame the active state updates first,
 * then every state ticks and the eye moves, and the late update runs the active entry's motion
 * behaviours. m_active and m_currentState stand for the same state and change together in
 * UpdateMoveState.
 */
#include "game/soldiers/movement/soldier_move_controller.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/foundation/helpers/collection_helpers.h"
#include "game/soldiers/animation/soldier_model_controller.h"
#include "game/soldiers/movement/soldier_state_behaviours.h"

namespace Orv {

void SoldierMoveController::Describe(Fields& fields) {
    fields.Required("terrainLayer", m_terrainLayer);
    fields.Optional("slipCooldown", m_slipCooldown);
    fields.Optional("jumpForce", m_jumpForce);
    fields.Optional("jumpOverAngleCoefficient", m_jumpOverAngleCoefficient);
    fields.Optional("gravityCoefficient", m_gravityCoefficient);
    fields.Required("soldierStateBehaviours", m_stateTable);
}

void SoldierMoveController::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
}

void SoldierMoveController::Init(Engine::CharacterController& character, SoldierModelController& model, Settings& settings,
                                 Broker& broker) {
    m_character = character;
    m_model = model;
    m_settings = &settings;
    Subscribe(broker);
    for (const StateToBehaviours& entry : m_stateTable->States()) {
        entry.moveState->Init(*this, broker);
        for (const auto& behaviour : entry.motionBehaviours) behaviour->Init(*this, broker);
    }
    MoveEye(0);
    // m_currentState starts as Walk, so asking for Run is a real change and fills m_active; asking
    // for Walk would return at once and leave it null.
    UpdateMoveState(SoldierMoveState::Run);
}

void SoldierMoveController::Subscribe(Broker& broker) {
    m_subscriptions.Clear();
    m_subscriptions += broker.Subscribe<MoveAxisChanged>([this](auto& signal) { OnMoveAxis(signal.MoveAxis); });
    m_subscriptions +=
        broker.Subscribe<RotationAxisChangedSignal>([this](auto& signal) { m_rotationAxis = signal.RotationAxis; });
    m_subscriptions += broker.Subscribe<SprintButton>([this](auto& button) { OnSprintButton(button.Mode); });
    m_subscriptions += broker.Subscribe<JumpButton>([this](auto& button) {
        if (button.Mode == ButtonMode::Down) ActiveState().Jump();
    });
    m_subscriptions += broker.Subscribe<SitButton>([this](auto& button) {
        if (button.Mode == ButtonMode::Down) ActiveState().Sit();
    });
}

void SoldierMoveController::OnMoveAxis(Vec2 axis) {
    using enum SoldierMoveState;
    // Stored before the test, since Sprinting reads it: in Sprint, (0, 1) leaves the state alone,
    // while (1, 0.5) goes on to ask the active state to run.
    m_moveAxis = axis;
    if (Sprinting() || m_currentState == Sit) return;
    if (axis != Vec2(0)) return ActiveState().Run();
    if (m_currentState != InAir) UpdateMoveState(Walk);
}

void SoldierMoveController::OnSprintButton(ButtonMode mode) {
    using enum SoldierMoveState;
    if (mode != ButtonMode::Up && IsForwardDominant()) return ActiveState().Sprint();
    UpdateMoveState(Run);
}

// Forward must be at least as large as the sideways part: (0.7, 0.7) passes and (0.7, 0.5) does
// not. A zero axis passes too, because 0 equals 0.
bool SoldierMoveController::IsForwardDominant() const {
    return m_moveAxis.y > std::abs(m_moveAxis.x) || Approximately(m_moveAxis.y, std::abs(m_moveAxis.x));
}

bool SoldierMoveController::Running() const {
    using enum SoldierMoveState;
    return m_currentState == Run && m_moveAxis != Vec2(0);
}

bool SoldierMoveController::Sprinting() const {
    using enum SoldierMoveState;
    return m_currentState == Sprint && IsForwardDominant();
}

bool SoldierMoveController::CanRun() const {
    return MiscTools::CheckRestriction(m_runRestriction);
}

bool SoldierMoveController::CanSprint() const {
    return MiscTools::CheckRestriction(m_sprintRestriction);
}

// The normal points against a soldier who faces the obstacle, so head-on gives -1 for unit
// vectors. At the default 0.95, 10 degrees off gives -0.98 and passes; 30 degrees gives -0.87 and
// does not.
bool SoldierMoveController::CanJumpOver() const {
    return m_jumpOverZone &&
           Dot(m_jumpOverZone->Normal(), CharacterControllerTransform().Forward()) < -m_jumpOverAngleCoefficient;
}

void SoldierMoveController::UpdateMoveState(SoldierMoveState newState) {
    if (newState != m_currentState && TryChangeMoveState(newState)) m_currentState = newState;
}

bool SoldierMoveController::TryChangeMoveState(SoldierMoveState state) {
    const StateToBehaviours* next = m_stateTable->Find(state);
    if (!next) {
        Log::Error("There is no suitable behaviour for state {0}", state);
        return false;
    }
    // The next entry is asked only if the active state lets go, and the active state is disabled
    // only once the next has accepted, so a refusal leaves the active state running.
    if ((m_active && !ActiveState().CanDisableState()) || !next->TryEnable()) return false;
    if (m_active) ActiveState().DisableState();
    m_active = next;
    return true;
}

MoveState& SoldierMoveController::ActiveState() const {
    return *m_active->moveState;
}

SceneObject& SoldierMoveController::CharacterControllerTransform() const {
    return m_character->Owner();
}

float SoldierMoveController::Gravity() const {
    return m_physics->Gravity().y * m_gravityCoefficient;
}

bool SoldierMoveController::IsClear(const CapsuleSolid& space) const {
    return m_physics->OverlapCapsule(space, m_terrainLayer, Triggers::Ignore).empty();
}

void SoldierMoveController::OnUpdate(float deltaTime) {
    ActiveState().OnUpdate();
    // Inactive states tick as well, so a state can keep time while another is active.
    for (const StateToBehaviours& entry : m_stateTable->States()) entry.moveState->Tick();
    MoveEye(Sitting() || Slipping() ? deltaTime : -deltaTime);
}

void SoldierMoveController::OnFixedUpdate() {
    ActiveState().OnFixedUpdate();
}

void SoldierMoveController::OnLateUpdate() {
    m_active->ExecuteBehaviours();
}

// One clock serves both directions, so standing up midway starts from the height reached. With a
// last key at 0.3, 0.25 plus 0.1 stops at 0.3; a curve without keys holds the clock at 0.
void SoldierMoveController::MoveEye(float signedTime) {
    const Curve& curve = m_model->FirstLookSittingCurve();
    m_smoothSittingTime = Clamp(m_smoothSittingTime + signedTime, 0.0f, curve.Keys().empty() ? 0 : curve.Keys().back().time);
    SceneObject& eye = m_model->FirstLookRoot();
    eye.SetLocalPosition({eye.LocalPosition().x, curve.Evaluate(m_smoothSittingTime), eye.LocalPosition().z});
}

}  // namespace Orv
