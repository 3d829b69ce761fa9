/*
 * Aims a vehicle's gun by yawing the turret and pitching the cannon. Init() fills in the parts,
 * and Init(settings) then supplies the turning speed and resets the pose, which needs the turret
 * to be found already. Once a target point is set, TurretRotation() and CannonRotation() add a
 * bounded step to m_yaw and m_pitch and write the sums to the parts.
 */
#include "game/vehicles/turret_controller.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "game/contracts/game_data/settings.h"
#include "game/foundation/helpers/math_helpers.h"

namespace Orv {

namespace {

/// Degrees of error within which the turret rests, and within which the cannon jumps to its target.
constexpr float kYawAtRest = 1e-6f;
constexpr float kPitchSnap = 1;  ///< Degrees.

// A part that is already set is kept; otherwise the first path that resolves wins, so the order of
// the paths is their priority.
void FindPart(Handle<SceneObject>& part, SceneObject& vehicle, std::initializer_list<std::string_view> paths) {
    for (const auto path : paths) {
        if (!part) part = vehicle.Find(path);
    }
}

// Closes a share of the remaining angle, so the turn slows as it nears the goal: with 50 degrees
// left and a 0.02 frame it turns 1 degree. While Time::Now() is below 1 it scales the step down
// further.
void TurnTowards(SceneObject& part, const Vec3& axis, float angle) {
    const float remaining = DeltaAngle(Dot(part.LocalEulerAngles(), axis), angle);
    part.SetLocalRotation(part.LocalRotation() * AngleAxis(Clamp01(Time::Now()) * remaining * Time::Delta(), axis));
}

}  // namespace

void TurretController::Describe(Fields& fields) {
    fields.Optional("shotPoint", m_shotPoint);
    fields.Optional("turret", m_turret);
    fields.Optional("cannon", m_cannon);
    fields.Optional("cannonEnd", m_cannonEnd);
    fields.Optional("turretCollider", m_turretCollider);
    fields.Optional("verticalAngles", m_verticalAngles);
    fields.Optional("allowHorizontalAngles", m_allowHorizontalAngles);
    fields.Optional("horizontalAngles", m_horizontalAngles);
    fields.Optional("turretRotationSpeedQualifier", m_turretRotationSpeedQualifier);
    fields.Optional("cannonSpeed", m_cannonSpeed);
}

void TurretController::Init() {
    FindPart(m_shotPoint, Owner(), {"Body/Turret/ShotPoint", "Body/Turret/Cannon/ShotPoint"});
    FindPart(m_turret, Owner(), {"Body/Turret", "Turret"});
    FindPart(m_cannon, Owner(), {"Body/Turret/Cannon", "Cannon"});
    FindPart(m_cannonEnd, Owner(), {"Body/Turret/CannonEnd"});
    if (!m_turretCollider && m_turret) m_turretCollider = m_turret->GetComponentInChildren<MeshCollider>();
    // The muzzle points hang under the cannon so that they pitch with it; CannonRotation() aims
    // from the shot point.
    for (const auto& follower : {m_shotPoint, m_cannonEnd}) {
        if (m_cannon && follower) follower->SetParent(m_cannon.Get());
    }
}

void TurretController::Init(const Settings& settings) {
    m_turretSpeed = settings.Share(Setting::TurretSpeed);
    ResetTurret();
}

void TurretController::Init(SceneObject* turret, SceneObject* cannon, SceneObject* cannonEnd, SceneObject* shotPoint,
                            Collider* turretCollider) {
    m_turret = turret;
    m_cannon = cannon;
    m_cannonEnd = cannonEnd;
    m_shotPoint = shotPoint;
    m_turretCollider = turretCollider;
}

// Without a turret nothing is reset, not even the cannon or the target. Otherwise the target is
// dropped, so both rotations stay idle until a new one is set.
void TurretController::ResetTurret() {
    if (!m_turret) return;
    m_yaw = m_pitch = 0;
    m_targetPoint.reset();
    SetTurretAngle(0);
    SetCannonAngle(0);
}

void TurretController::TurretRotation(float deltaTime) {
    if (!m_targetPoint || !m_turret) return;
    const float error = ExtensionMethods::AngleSigned(m_turret->Forward(), AimingDirection(m_turret->Position()), m_turret->Up());
    if (std::abs(error) < kYawAtRest) return;
    // With a speed of 40, the factor 0.7 and a 0.02 frame the step is 0.56 degrees: an error of 10
    // adds 0.56, an error of 0.3 adds just 0.3. Before Init(settings) the speed is 0 and the
    // turret holds still.
    const float step = TurretSpeed() * m_turretRotationSpeedQualifier * deltaTime;
    m_yaw += Clamp(error, -step, step);
    if (m_allowHorizontalAngles) m_yaw = Clamp(m_yaw, m_horizontalAngles.Min(), m_horizontalAngles.Max());
    SetTurretAngle(m_yaw);
}

void TurretController::CannonRotation(float deltaTime) {
    if (!m_targetPoint || !m_cannon || !m_shotPoint) return;
    const Vec3 toTarget = AimingDirection(m_shotPoint->Position());
    const float error = ExtensionMethods::AngleSigned(m_cannon->Forward(), toTarget, m_cannon->Right());
    const float step = m_cannonSpeed * deltaTime;
    // Under one degree the whole error is taken even if it exceeds the step: at 50 degrees a
    // second and a 0.01 frame the step is 0.5, yet an error of 0.8 is closed at once.
    m_pitch += std::abs(error) < kPitchSnap ? error : Clamp(error, -step, step);
    // Wrapping comes before the limits: with limits of -60 and 15, 200 becomes -160 and is held at
    // -60, where unwrapped it would be held at 15.
    if (m_pitch > 180) m_pitch -= 360;
    m_pitch = std::max(std::min(m_pitch, m_verticalAngles.Max()), m_verticalAngles.Min());
    SetCannonAngle(m_pitch);
}

// Replaces all three local angles, so any tilt on the other axes is lost. m_yaw is not touched,
// and the next TurretRotation() that moves continues from m_yaw, not from this angle.
void TurretController::SetTurretAngle(float angle) {
    if (m_turret) m_turret->SetLocalEulerAngles(kUp * angle);
}

// Leaves m_pitch alone in the same way, so CannonRotation() overrides an angle set from outside.
void TurretController::SetCannonAngle(float angle) {
    if (m_cannon) m_cannon->SetLocalEulerAngles(kRight * angle);
}

void TurretController::SetTurretAngle(float, float angle) {
    if (m_turret) TurnTowards(*m_turret, kUp, angle);
}

void TurretController::SetCannonAngle(float, float angle) {
    if (m_cannon) TurnTowards(*m_cannon, kRight, angle);
}

}  // namespace Orv
