#include "game/vehicles/tank_controller.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/combat/shells/shell.h"
#include "game/combat/shells/shell_pool.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/sound_kinds.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/vehicles/turret_controller.h"

namespace Orv {
namespace {

/// Below this an axis counts as released.
constexpr float kIdleAxis = 0.05f;
constexpr float kRampGain = 0.05f;  ///< Of `Accelerate`, each second of throttle, on flat ground.
/// Degrees a second of rotation speed that give one radian a second of required spin.
constexpr float kRotationToSpin = 0.03f;
constexpr float kBotSlopeBase = 1;
constexpr float kPlayerSlopeBase = 0.75f;
/// The share of the missing velocity that the tracks give the body in one physics step.
constexpr float kTrackGrip = 0.25f;
constexpr float kGroundProbe = 0.6f;  ///< Metres below the root that still count as ground in wheel mode.
constexpr float kSecondsAMinute = 60;

float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

bool IsIdle(float axis) {
    return std::abs(axis) <= kIdleAxis;
}

}  // namespace

int TankController::s_terrainLayer = 0;

void TankController::OnNetworkCreated(NetworkView& view, int sender) {
    VehicleController::OnNetworkCreated(view, sender);
    if (s_terrainLayer == 0) s_terrainLayer = LayerIndex("Terrain");
}

bool TankController::IsTerrain(const Collider& collider) const {
    return collider.Owner().Layer() == s_terrainLayer;
}

void TankController::CollisionEnter(const Collision& collision) {
    if (!collision.collider) return;
    if (IsTerrain(*collision.collider)) {
        m_onGround = true;
        ++m_terrainContactCount;
    }
    CollisionSound(collision);
}

void TankController::CollisionExit(const Collision& collision) {
    if (!collision.collider || !IsTerrain(*collision.collider)) return;
    if (m_terrainContactCount-- == 1) m_onGround = false;
}

void TankController::CollisionSound(const Collision& collision) {
    if (const ICollider* other = m_services->Get<ICollidersContainer>().GetCollider(collision.collider);
        other && other->Data().playerId < PlayerID())
        return;
    if (m_oldCollisionSound >= 0 && Time::Now() - m_oldCollisionSound < kCollisionSoundInterval) return;
    m_oldCollisionSound = Time::Now();
    const bool othersLayer = (m_othersLayerMask & LayerMask::OfLayer(collision.collider->Owner().Layer())) != LayerMask{};
    if (glm::length(collision.relativeVelocity) > kCollisionSoundSpeed && othersLayer)
        SendMessageToFX(Message::EffectRequest, {SoundRequestType::Simple, EffectTarget::Collision});
}

void TankControllerBK::Inject(Container& services) {
    TankController::Inject(services);
}

void TankControllerBK::OnNetworkCreated(NetworkView& view, int sender) {
    TankController::OnNetworkCreated(view, sender);
    Dispatcher::Subscribe(EventId::StartBurstFire, *this, &TankControllerBK::OnStartBurstFire);
    Dispatcher::Subscribe(EventId::ShellHit, *this, &TankControllerBK::OnShellHit);
    if (m_shellPools) m_shellPools->Preload(m_primaryShellInfo.shellPrefabName);
    m_lastPosition = Owner().Position();
    m_lastRotation = Owner().Rotation();
}

void TankControllerBK::InitComponents(bool force) {
    TankController::InitComponents(force);
    m_rigidBody = GetComponent<RigidBody>();
    if (PhotonView()) InitWheels(GetEnableWheels(Rooms().IsMaster()));
}

bool TankControllerBK::GetEnableWheels(bool isMaster) {
    constexpr int kFullEffects = 3;
    const bool lowMobile = m_input->IsMobile() && m_services->Get<IOptions>().EffectsQuality() < kFullEffects;
    bool lowQualityCollider = false;
    bool wheels = true;
    if (lowMobile && !IsMine()) {
        wheels = false;
        lowQualityCollider = OwnsView() || (isMaster && IsBot());
    } else if (!lowMobile && !OwnsView()) {
        wheels = false;
        lowQualityCollider = isMaster && IsBot();
    }
    if (SceneObject* collider = Owner().Find("Body/LowQualityCollider")) collider->SetActive(lowQualityCollider);
    return wheels;
}

void TankControllerBK::InitWheels(bool realWheels) {
    m_realWheels = realWheels;
    if (realWheels) return;
    constexpr float kTurnFactor = 3;
    constexpr float kAccelerateFactor = 2;
    if (Clamper* turn = Settings().Find(Setting::TurnSpeed)) turn->SetCurrent(turn->Current() * kTurnFactor);
    if (Clamper* accelerate = Settings().Find(Setting::Accelerate)) {
        accelerate->SetCurrent(accelerate->Current() * kAccelerateFactor);
        accelerate->SetMax(accelerate->Max() * kAccelerateFactor);
    }
}

void TankControllerBK::OnIamMaster() {
    TankController::OnIamMaster();
    InitWheels(GetEnableWheels(true));
}

void TankControllerBK::Unsubscribes() {
    Dispatcher::Unsubscribe(EventId::StartBurstFire, *this);
    Dispatcher::Unsubscribe(EventId::ShellHit, *this);
    TankController::Unsubscribes();
}

Vec3 TankControllerBK::Velocity() const {
    return PhotonView() ? m_cloneVelocity : Vec3(0);
}

Vec3 TankControllerBK::AngularVelocity() const {
    const float frame = Time::Delta();
    if (!PhotonView() || frame <= 0) return Vec3(0);
    return m_deltaRotationAxis * glm::radians(m_deltaRotationMagnitude) / frame;
}

float TankControllerBK::YAxisAcceleration() const {
    return m_yAxisAcceleration;
}

float TankControllerBK::XAxisAcceleration() const {
    return m_xAxisAcceleration;
}

float TankControllerBK::Accelerate(float oldSpeed, float newSpeed, float step, float inertionRatio, bool xAxis) {
    CheckPhysEffects(xAxis, newSpeed, oldSpeed);
    const bool towardZero =
        (oldSpeed > 0 && 0 <= newSpeed && newSpeed < oldSpeed) || (oldSpeed < 0 && oldSpeed < newSpeed && newSpeed <= 0);
    const bool reversing = !xAxis && oldSpeed * newSpeed < 0;
    if (towardZero) step *= inertionRatio;
    if (reversing) step *= m_yAxisChangingDirectionInertion;
    step *= Time::FixedDelta();
    if (std::abs(newSpeed - oldSpeed) <= step) return newSpeed;
    return oldSpeed + step * Sign(newSpeed - oldSpeed);
}

Clamper& TankControllerBK::Acceleration(float yAxisAcceleration) {
    Clamper* found = Settings().Find(Setting::Accelerate);
    if (!found) m_noAcceleration = Clamper::Zero();
    Clamper& ramp = found ? *found : m_noAcceleration;
    if (std::abs(yAxisAcceleration) > kIdleAxis)
        ramp.SetCurrent(std::min(
            ramp.Max(), ramp.Current() + Time::FixedDelta() * kRampGain / std::clamp(m_verticalKoefficient, 0.1f, 1.0f)));
    else
        ramp.SetCurrent(std::max(ramp.Min(), ramp.Current() - Time::FixedDelta()));
    return ramp;
}

void TankControllerBK::MinePhysicsUpdate() {
    ++m_stepsSinceFrame;
    MovePlayer();
    // Measured for every vehicle, so that the tracks and the bots' navigation see the own one turn too.
    StoreCloneRotation();
}

void TankControllerBK::MovePlayer() {
    CheckOnGround();
    if (m_realWheels) {
        m_yAxisAcceleration = AccelerateWheels(m_yAxisAcceleration, ThrottleInput());
        m_xAxisAcceleration = AccelerateWheels(m_xAxisAcceleration, SteeringInput());
    } else {
        m_yAxisAcceleration = Accelerate(m_yAxisAcceleration, ThrottleInput(), m_yAxisAccelerationStep, m_yAxisInertion, false);
        m_xAxisAcceleration = Accelerate(m_xAxisAcceleration, SteeringInput(), m_xAxisAccelerationStep, m_xAxisInertion, true);
    }
    const float y = m_yAxisAcceleration;
    const float x = m_xAxisAcceleration;
    m_currentAcceleration = y * Acceleration(y).Current();
    const Clamper* turnSpeed = Settings().Find(Setting::TurnSpeed);
    m_curMaxRotationSpeed = x * (turnSpeed ? turnSpeed->Current() : 0);
    OnGroundStep();
    DriveBody();
    if (!IsMine()) return;
    if (y != m_oldMovement) {
        SendMessageToFX(Message::SoundRequest, {SoundRequestType::Continuous, SoundContinuousType::Movement, y});
        m_oldMovement = y;
    }
    const float turn = y == 0 ? x : 0;
    if (turn != m_oldTurn) {
        SendMessageToFX(Message::SoundRequest, {SoundRequestType::Continuous, SoundContinuousType::Turn, turn});
        m_oldTurn = turn;
    }
}

void TankControllerBK::CheckOnGround() {
    if (!m_realWheels) return;
    const Ray down{Owner().Position() + kUp * kGroundProbe, -kUp};
    m_onGround = System<Physics>().Raycast(down, kGroundProbe * 2, LayerMask::OfLayer(s_terrainLayer)).has_value();
}

void TankControllerBK::OnGroundStep() {
    if (!m_onGround) return;
    if (std::abs(m_curMaxRotationSpeed) > 0.1f && std::abs(m_currentAcceleration) < kIdleAxis) m_currentAcceleration = 0.1f;
    const Vec3 bodyVelocity = m_rigidBody ? m_rigidBody->Velocity() : Vec3(0);
    const float vertical = Owner().InverseTransformDirection(bodyVelocity).y;
    m_requiredLocalVelocity = {0, vertical, std::abs(m_currentAcceleration) > kIdleAxis ? m_currentAcceleration : 0};
    const Vec3 required = Owner().TransformDirection(m_requiredLocalVelocity);
    constexpr float kTiny = 1e-15f;
    m_angle = glm::length(required) < kTiny ? 0 : std::acos(std::clamp(glm::dot(glm::normalize(required), kUp), -1.0f, 1.0f));
    m_verticalKoefficient = std::clamp((IsBot() ? kBotSlopeBase : kPlayerSlopeBase) - std::cos(m_angle), 0.0f, 1.0f);
    ApplyAngularVelocity();
    if (IsMine()) CheckForMoveEffect();
}

void TankControllerBK::ApplyAngularVelocity() {
    if (std::abs(m_curMaxRotationSpeed) <= 0.1f) return;
    const Vec3 spin = m_rigidBody ? m_rigidBody->AngularVelocity() : Vec3(0);
    const Vec3 local = Owner().InverseTransformDirection(spin);
    const Clamper* moving = Settings().Find(Setting::MovingSpeed);
    const bool mirrored = moving && moving->Current() < -1 && m_backInverse;
    const float yaw = m_curMaxRotationSpeed * kRotationToSpin * (mirrored ? -1.0f : 1.0f);
    m_requiredLocalAngularVelocity = Owner().TransformDirection(Vec3(local.x, yaw, local.z));
}

void TankControllerBK::DriveBody() {
    if (!m_rigidBody || !m_onGround) return;
    const Vec3 required = Owner().TransformDirection(m_requiredLocalVelocity);
    m_rigidBody->AddForce((required - m_rigidBody->Velocity()) * kTrackGrip, ForceMode::VelocityChange);
    const Vec3 spin = m_rigidBody->AngularVelocity();
    const Vec3 up = Owner().Up();
    const float wantedYaw = std::abs(m_curMaxRotationSpeed) > 0.1f ? glm::dot(m_requiredLocalAngularVelocity, up) : 0;
    // The tracks hold the yaw outright, so that the ground's friction cannot take the turn away.
    m_rigidBody->AddTorque(up * (wantedYaw - glm::dot(spin, up)), ForceMode::VelocityChange);
}

void TankControllerBK::CheckForMoveEffect() {
    const bool moving = std::abs(m_currentAcceleration) > kIdleAxis;
    const bool forward = m_currentAcceleration > 0;
    if (moving == m_isPlaying) {
        if (!moving || forward == m_isForward) return;
        m_isForward = !m_isForward;
        SendMessageToFX(Message::EffectRequest, {EffectTarget::Movement, m_isPlaying, m_isForward});
        SendMessageToFX(Message::EffectRequest, {EffectTarget::MovementBackward, m_isPlaying, !m_isForward});
        return;
    }
    m_isPlaying = !m_isPlaying;
    if (m_isPlaying) m_isForward = forward;
    SendMessageToFX(Message::EffectRequest,
                    {m_isForward ? EffectTarget::Movement : EffectTarget::MovementBackward, m_isPlaying, true});
    SendMessageToFX(Message::EffectRequest, {EffectTarget::Engine, m_isPlaying, true});
}

void TankControllerBK::CheckPhysEffects(bool xAxis, float newSpeed, float oldSpeed) {
    float& previous = xAxis ? m_oldXAxis : m_oldYAxis;
    const bool wasIdle = IsIdle(previous);
    const bool isIdle = IsIdle(newSpeed);
    const bool flipped = !wasIdle && !isIdle && Sign(previous) != Sign(newSpeed);
    const float before = previous;
    previous = newSpeed;
    const Clamper* accelerate = Settings().Find(Setting::Accelerate);
    if (!accelerate || accelerate->Max() <= 0) return;
    if (xAxis) {
        if (!wasIdle && isIdle) {
            const Clamper* moving = Settings().Find(Setting::MovingSpeed);
            Event(Message::SteerStateChange, {0, moving ? moving->Percent() : 0.0f});
        } else if ((wasIdle && !isIdle) || flipped) {
            const Clamper* moving = Settings().Find(Setting::MovingSpeed);
            Event(Message::SteerStateChange, {static_cast<int>(Sign(newSpeed)), moving ? moving->Percent() : 0.0f});
        }
        return;
    }
    (void)before;
    if (!wasIdle && isIdle)
        Event(Message::MoveStateChange, {-static_cast<int>(Sign(oldSpeed)), true});
    else if ((wasIdle && !isIdle) || flipped)
        Event(Message::MoveStateChange, {static_cast<int>(Sign(newSpeed)), false});
}

void TankControllerBK::NotMinePhysicsUpdate() {
    AnimateClone();
    StoreCloneRotation();
}

void TankControllerBK::StoreCloneRotation() {
    const Quat delta = Owner().Rotation() * glm::inverse(m_lastRotation);
    const float angle = glm::degrees(glm::angle(delta));
    m_deltaRotationAxis = angle > 1e-4f ? glm::axis(delta) : Vec3(0);
    m_deltaRotationMagnitude = angle > 180 ? angle - 360 : angle;
    m_lastRotation = Owner().Rotation();
}

void TankControllerBK::OnLateFrame() {
    // The own vehicle moves only in physics steps, and a frame can pass without one: it is measured over the steps that
    // moved it, and keeps its last measure over a frame without any, instead of reading as standing still.
    const int steps = std::exchange(m_stepsSinceFrame, 0);
    const bool driven = OwnsView() && !IsDead();
    const float span = driven ? static_cast<float>(steps) * Time::FixedDelta() : Time::Delta();
    if (span > 0) m_cloneVelocity = (Owner().Position() - m_lastPosition) / span;
    m_odometer += glm::length(Owner().Position() - m_lastPosition) * OdometerRatio();
    m_lastPosition = Owner().Position();
}

void TankControllerBK::NormalUpdate() {
    TankController::NormalUpdate();
    StoreVehiclePosition();
}

float TankControllerBK::ShotInterval() const {
    const float rate = ROF();
    return rate > 0 ? kSecondsAMinute / rate : 0;
}

void TankControllerBK::BurstControl() {
    if (!OwnsView()) return;
    const bool wants = IsRequirePrimaryFire();
    if (wants && Time::Now() >= m_nextShotTime && m_turretController->ShotPoint() &&
        PrimaryFire(m_turretController->ShotPoint()->Rotation())) {
        m_nextShotTime = Time::Now() + ShotInterval();
        if (!m_burst) StartBurst();
        return;
    }
    if (!wants && m_burst) StopBurst();
}

bool TankControllerBK::PrimaryFire(const Quat& rotation) {
    if (m_mainData->State().battleEnded) return false;
    if (!m_input->IsMobile() && IsMine() && !System<Window>().IsCursorLocked()) return false;
    SceneObject* shotPoint = m_turretController->ShotPoint();
    if (!shotPoint || !m_shellPools) return false;
    m_logger->Verbose(*this, "Primary fire, shell {0}, pos:{1}, rot:{2}", m_primaryShellInfo.shellPrefabName,
                      shotPoint->Position(), rotation);
    Shell* shell = m_shellPools->GetShell(m_primaryShellInfo.shellPrefabName, shotPoint->Position(), rotation);
    if (!shell) return false;
    m_logger->Verbose(*this, "Primary fire, activate shell, mask {0}, ownerId {1}", m_hitMask.bits, PlayerID());
    shell->Activate({.ownerId = PlayerID(),
                     .damage = GetDamage(),
                     .hitMask = m_hitMask,
                     .isNetworkClone = !OwnsView(),
                     .shellType = m_primaryShellInfo.type});
    Event(Message::WeaponUsed, {PlayerID()});
    if (IsMine()) Dispatcher::Send(EventId::MyTankShots, EventInfo_I(static_cast<int>(ShellType::Usual)));
    return true;
}

void TankControllerBK::StartBurst() {
    m_logger->Verbose(*this, "Start burst send. PlayerId:{0}", PlayerID());
    m_burst = true;
    SceneObject* shotPoint = m_turretController->ShotPoint();
    Dispatcher::Send(
        EventId::StartBurstFire,
        EventInfo_IIV(PlayerID(), static_cast<int>(m_primaryShellInfo.type), shotPoint ? shotPoint->Forward() : kForward),
        EventTargetType::ToAll);
}

void TankControllerBK::StopBurst() {
    m_burst = false;
}

void TankControllerBK::OnStartBurstFire(const EventInfo& info) {
    const auto& burst = info.As<EventInfo_IIV>();
    if (burst.int1 != PlayerID() || OwnsView() || m_isDead) return;
    m_logger->Verbose(*this, "Start burst receive, vec:{0}", burst.vector);
    PrimaryFire(LookRotation(burst.vector, kUp));
}

void TankControllerBK::OnShellHit(const EventInfo& info) {
    const ShellHitInfo* hit = ShellHitOf(info);
    if (!hit || hit->victimId != PlayerID() || m_isDead || !IsEnabled()) return;
    const Vec3 world = Owner().TransformPoint(hit->lastHitPosition);
    if (m_shellPools) {
        if (Shell* shell = m_shellPools->GetShell(GunShellInfo::GetShellInfoForType(hit->shellType).shellPrefabName, world,
                                                  Owner().Rotation()))
            shell->Explosion(world, true);
    }
    m_lastHitPoint = world;
    m_hpSystem->ChangeHealth(hit->damage, hit->attackerId, true);
    if (!OwnsView() || m_hpSystem->HitPoints() >= 1) return;
    ShellHitInfo killing = *hit;
    killing.lastHitPosition = world;
    Dispatcher::Send(EventId::UnitKilled, EventInfo_U{Box(killing)}, EventTargetType::ToAll);
}

void TankControllerBK::OnUnitTakesDamage(const EventInfo&) {}

void TankControllerBK::SetEngineState(EngineState state) {
    if (state != m_lastEngineState)
        Dispatcher::Send(EventId::EngineStateChanged, EventInfo_II(PlayerID(), static_cast<int>(state)));
    m_lastEngineState = state;
}

void TankControllerBK::Respawn(const Vec3& position, const Quat& rotation, bool restoreLife, bool firstTime) {
    TankController::Respawn(position, rotation, restoreLife, false);
    m_xAxisAcceleration = m_yAxisAcceleration = 0;
}

}  // namespace Orv
