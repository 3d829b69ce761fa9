/*
 * Turns the two sticks into forces on the body, once in each physics step. `MovePlayer` checks the
 * ground, updates the axes, scales them by the throttle ramp and the turn speed, works out the
 * required velocities and then pushes the body towards them. That order matters: `DriveBody` uses
 * what `OnGroundStep` has just stored, while the ramp reads the slope coefficient left by the step
 * before. Sounds, movement effects and rocking signals are sent on changes, so each keeps the last
 * value it reported.
 */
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
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/effects/sound_kinds.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/sound_request_message.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/vehicles/drive_changes.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/vehicles/tank_controller_bk.h"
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

// Zero counts as positive, so callers that care about a released stick test for idle first.
float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

bool IsIdle(float axis) {
    return std::abs(axis) <= kIdleAxis;
}

}  // namespace

// Measured from poses for owned vehicles and clones alike, so it can differ from the velocity the
// rigid body reports.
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

// Moves an eased axis one physics step towards its stick. With a step of 0.02 seconds and the
// default throttle values, 0 towards 1 gains 1.5 * 0.02 = 0.03; 1 towards 0 loses 0.45 times that,
// 0.0135; and 0.5 towards -1 moves five times as fast, 0.15.
float TankControllerBK::Accelerate(float oldSpeed, float newSpeed, float step, float inertionRatio, bool xAxis) {
    // Gets the raw stick and not the eased result, so the body rocks as soon as the stick moves.
    CheckPhysEffects(xAxis, newSpeed, oldSpeed);
    const bool towardZero =
        (oldSpeed > 0 && 0 <= newSpeed && newSpeed < oldSpeed) || (oldSpeed < 0 && oldSpeed < newSpeed && newSpeed <= 0);
    const bool reversing = !xAxis && oldSpeed * newSpeed < 0;
    if (towardZero) step *= inertionRatio;
    if (reversing) step *= m_yAxisChangingDirectionInertion;
    step *= Time::FixedDelta();
    // Lands exactly on the stick instead of swinging around it. The sound code relies on this, as
    // it compares axes for equality.
    if (std::abs(newSpeed - oldSpeed) <= step) return newSpeed;
    return oldSpeed + step * Sign(newSpeed - oldSpeed);
}

Clamper& TankControllerBK::Acceleration(float yAxisAcceleration) {
    Clamper* found = Settings().Find(Setting::Accelerate);
    // The result is a reference, so the substitute for a missing setting must be a member that
    // outlives the call. It is reset each time, so no ramp builds up in it.
    if (!found) m_noAcceleration = Clamper::Zero();
    Clamper& ramp = found ? *found : m_noAcceleration;
    // With throttle the ramp gains 0.05 a second at a slope coefficient of 1. The floor of 0.1
    // keeps the divisor off zero and limits the gain to 0.5 a second. Without throttle it falls by
    // 1 a second, down to its minimum.
    if (std::abs(yAxisAcceleration) > kIdleAxis)
        ramp.SetCurrent(std::min(
            ramp.Max(), ramp.Current() + Time::FixedDelta() * kRampGain / std::clamp(m_verticalKoefficient, 0.1f, 1.0f)));
    else
        ramp.SetCurrent(std::max(ramp.Min(), ramp.Current() - Time::FixedDelta()));
    return ramp;
}

void TankControllerBK::MinePhysicsUpdate() {
    // `OnLateFrame` takes this count and clears it, to turn the distance covered into a speed.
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
        // A step of zero makes `Accelerate` return the old axis, yet the call is still needed,
        // because it passes the stick on to the rocking signals.
        const bool eases = EasesAxes();
        m_yAxisAcceleration = Accelerate(m_yAxisAcceleration, ThrottleInput(), eases ? m_yAxisAccelerationStep : 0,
                                         eases ? m_yAxisInertion : 0, false);
        m_xAxisAcceleration = Accelerate(m_xAxisAcceleration, SteeringInput(), eases ? m_xAxisAccelerationStep : 0,
                                         eases ? m_xAxisInertion : 0, true);
    }
    const float y = m_yAxisAcceleration;
    const float x = m_xAxisAcceleration;
    m_currentAcceleration = y * Acceleration(y).Current();
    const Clamper* turnSpeed = Settings().Find(Setting::TurnSpeed);
    m_curMaxRotationSpeed = x * (turnSpeed ? turnSpeed->Current() : 0);
    OnGroundStep();
    DriveBody();
    // Bots driven by this client get their forces above but send no engine sounds.
    if (!IsMine()) return;
    if (y != m_oldMovement) {
        SendMessageToFX(Message::SoundRequest,
                        Pack(SoundRequestMessage{
                            .type = SoundRequestType::Continuous, .continuous = SoundContinuousType::Movement, .value = y}));
        m_oldMovement = y;
    }
    // The turning sound belongs to a turn on the spot: a steering of 0.6 gives 0.6 at zero
    // throttle, and 0 as soon as there is any throttle.
    const float turn = y == 0 ? x : 0;
    if (turn != m_oldTurn) {
        SendMessageToFX(Message::SoundRequest,
                        Pack(SoundRequestMessage{
                            .type = SoundRequestType::Continuous, .continuous = SoundContinuousType::Turn, .value = turn}));
        m_oldTurn = turn;
    }
}

void TankControllerBK::CheckOnGround() {
    // Without wheels the flag stays as the terrain contacts set it.
    if (!m_realWheels) return;
    // Starts above the root and ends as far below it, so that a root sunk a little into the
    // terrain still finds the ground.
    const Ray down{Owner().Position() + kUp * kGroundProbe, -kUp};
    m_onGround = m_physics->Raycast(down, kGroundProbe * 2, LayerMask::OfLayer(m_terrainLayer)).has_value();
}

void TankControllerBK::OnGroundStep() {
    if (!m_onGround) return;
    // A turn on the spot gets a crawl of 0.1 metres a second, just enough to pass the idle limit
    // of 0.05, so that the movement effects play during it.
    if (std::abs(m_curMaxRotationSpeed) > 0.1f && std::abs(m_currentAcceleration) < kIdleAxis) m_currentAcceleration = 0.1f;
    const Vec3 bodyVelocity = m_rigidBody ? m_rigidBody->Velocity() : Vec3(0);
    // The body's own speed along the vehicle's up axis becomes part of the required velocity, so
    // the drive adds no force that way and leaves bouncing and falling to the physics. The
    // sideways part is zero, which brakes a slide.
    const float vertical = Owner().InverseTransformDirection(bodyVelocity).y;
    m_requiredLocalVelocity = {0, vertical, std::abs(m_currentAcceleration) > kIdleAxis ? m_currentAcceleration : 0};
    const Vec3 required = Owner().TransformDirection(m_requiredLocalVelocity);
    constexpr float kTiny = 1e-15f;
    // A vector of no length cannot be normalised, and rounding can push the product slightly past
    // 1, where `acos` has no result.
    m_angle = glm::length(required) < kTiny ? 0 : std::acos(std::clamp(glm::dot(glm::normalize(required), kUp), -1.0f, 1.0f));
    // On the flat the cosine is 0, giving 1 for a bot and 0.75 for a player. Climbing at 30
    // degrees it is 0.5, giving 0.5 and 0.25; going down at 30 degrees both reach the limit of 1.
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
    // A turn of 40 degrees a second asks for 40 * 0.03 = 1.2 radians a second. The sign flips
    // while reversing faster than 1 if the vehicle has inverted steering in reverse.
    const float yaw = m_curMaxRotationSpeed * kRotationToSpin * (mirrored ? -1.0f : 1.0f);
    // Pitch and roll are taken from the body as they are, so that steering replaces the yaw alone.
    m_requiredLocalAngularVelocity = Owner().TransformDirection(Vec3(local.x, yaw, local.z));
}

void TankControllerBK::DriveBody() {
    if (!m_rigidBody || !m_onGround) return;
    const Vec3 required = Owner().TransformDirection(m_requiredLocalVelocity);
    // Each step closes a quarter of the gap: a missing 4 metres a second adds 1, and after four
    // steps about a third of the gap is left.
    m_rigidBody->AddForce((required - m_rigidBody->Velocity()) * kTrackGrip, ForceMode::VelocityChange);
    const Vec3 spin = m_rigidBody->AngularVelocity();
    const Vec3 up = Owner().Up();
    // The required spin is not cleared when steering stops, so the old value has to be ignored
    // here or the vehicle would keep turning.
    const float wantedYaw = std::abs(m_curMaxRotationSpeed) > 0.1f ? glm::dot(m_requiredLocalAngularVelocity, up) : 0;
    // The tracks hold the yaw outright, so that the ground's friction cannot take the turn away.
    m_rigidBody->AddTorque(up * (wantedYaw - glm::dot(spin, up)), ForceMode::VelocityChange);
}

void TankControllerBK::CheckForMoveEffect() {
    const bool moving = std::abs(m_currentAcceleration) > kIdleAxis;
    const bool forward = m_currentAcceleration > 0;
    // The play state is unchanged, so there is something to send only if the direction flipped
    // during movement.
    if (moving == m_isPlaying) {
        if (!moving || forward == m_isForward) return;
        m_isForward = !m_isForward;
        // Only the effect of the direction that the vehicle now drives in plays.
        SendMessageToFX(Message::EffectRequest,
                        EffectRequest{.target = EffectTarget::Movement, .play = m_isForward, .setsParent = true}.ToParameters());
        SendMessageToFX(
            Message::EffectRequest,
            EffectRequest{.target = EffectTarget::MovementBackward, .play = !m_isForward, .setsParent = true}.ToParameters());
        return;
    }
    m_isPlaying = !m_isPlaying;
    // On a stop the old direction is kept, because the effect to switch off is the one that was
    // started.
    if (m_isPlaying) m_isForward = forward;
    SendMessageToFX(Message::EffectRequest,
                    EffectRequest{.target = m_isForward ? EffectTarget::Movement : EffectTarget::MovementBackward,
                                  .play = m_isPlaying,
                                  .setsParent = true}
                        .ToParameters());
    SendMessageToFX(Message::EffectRequest,
                    EffectRequest{.target = EffectTarget::Engine, .play = m_isPlaying, .setsParent = true}.ToParameters());
}

void TankControllerBK::CheckPhysEffects(bool xAxis, float newSpeed, float oldSpeed) {
    float& previous = xAxis ? m_oldXAxis : m_oldYAxis;
    const bool wasIdle = IsIdle(previous);
    const bool isIdle = IsIdle(newSpeed);
    const bool flipped = !wasIdle && !isIdle && Sign(previous) != Sign(newSpeed);
    const float before = previous;
    // Stored before the early return below, so that a change seen without a usable ramp is not
    // reported later as new.
    previous = newSpeed;
    const Clamper* accelerate = Settings().Find(Setting::Accelerate);
    if (!accelerate || accelerate->Max() <= 0) return;
    if (xAxis) {
        if (!wasIdle && isIdle) {
            const Clamper* moving = Settings().Find(Setting::MovingSpeed);
            Event(Message::SteerStateChange,
                  SteerChange{.direction = 0, .speedShare = moving ? moving->Percent() : 0.0f}.ToParameters());
        } else if ((wasIdle && !isIdle) || flipped) {
            const Clamper* moving = Settings().Find(Setting::MovingSpeed);
            Event(Message::SteerStateChange,
                  SteerChange{.direction = static_cast<int>(Sign(newSpeed)), .speedShare = moving ? moving->Percent() : 0.0f}
                      .ToParameters());
        }
        return;
    }
    (void)before;
    // Releasing the stick rocks the body against the eased motion: a throttle of 0.8 let go gives
    // direction -1 with braking. Pressing it, or flipping it from 1 straight to -1, gives the new
    // direction without braking.
    if (!wasIdle && isIdle)
        Event(Message::MoveStateChange,
              MoveChange{.direction = -static_cast<int>(Sign(oldSpeed)), .isBraking = true}.ToParameters());
    else if ((wasIdle && !isIdle) || flipped)
        Event(Message::MoveStateChange,
              MoveChange{.direction = static_cast<int>(Sign(newSpeed)), .isBraking = false}.ToParameters());
}

}  // namespace Orv
