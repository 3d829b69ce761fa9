/*
 * Turns a soldier bot's eye towards what it should watch and decides when its aim is good enough
 * to fire. RotateBot takes the point from ChooseLookPoint and publishes a limited turn, while
 * BotFireHandle tests the resulting aim against a box round the target. Both depend on the burst
 * state: SetLookTarget or the last shot of a burst permits a new aim shift,
 * GetFireShiftForCurrentTarget draws it and starts a pause, and no shot is allowed until that
 * pause is over.
 */
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "game/bots/roster/bot_tuning.h"
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/combat/aiming/i_aiming_behaviour.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/soldiers/animation/soldier_model_controller.h"

namespace Orv {
namespace {

constexpr float kLeastAhead = 0.2f;    ///< Metres; a nearer point gives no pitch.
constexpr float kMissBoxScale = 2.5f;  ///< Of the widest miss: the box that the aim must cross for a burst that is to miss.

/// The turn about `normal` from `forward` towards `direction`, within a limit.
float CalculateRotationAngleForPlane(Vec3 direction, Vec3 forward, Vec3 normal, float limit) {
    // Both directions are flattened into the plane first, so yaw ignores height and pitch ignores
    // sideways error. With a limit of 2.4, an error of 10 gives 2.4 and an error of -1 passes
    // unchanged.
    return Clamp(SignedAngle(ProjectOnPlane(forward, normal), ProjectOnPlane(direction, normal), normal), -limit, limit);
}

}  // namespace

SceneObject& SoldierBotController::Eye() const {
    return ModelController()->FirstLookRoot();
}

void SoldierBotController::SetLookTarget(Handle<SceneObject> target) {
    // The burst restarts only for a different target, so a graph may set the same one repeatedly
    // without disturbing the shot count or the shift.
    if (target != m_lookTarget) {
        m_fireTryCounter = 0;
        m_canChangeLookPoint = true;
        m_fireShift = Vec3(0);
    }
    m_lookTarget = std::move(target);
    m_lookPosition.reset();
}

void SoldierBotController::SetLookPosition(Vec3 point) {
    m_lookPosition = point;
    m_lookTarget = nullptr;
}

void SoldierBotController::RotateBot() {
    const SceneObject& eye = Eye();
    const Vec3 toPoint = ChooseLookPoint() - eye.Position();
    const Vec3 facing = Transform().Forward();
    const float yaw = CalculateRotationAngleForPlane(toPoint, eye.Forward(), kUp, m_botSettings->rotationSpeed * Time::Delta());
    // A point beside, behind or almost at the bot would give a meaningless pitch, so the eye
    // returns to the body's forward direction until yaw has brought the point in front.
    const float pitch = CalculateRotationAngleForPlane(Dot(facing, toPoint) < kLeastAhead ? facing : toPoint, eye.Forward(),
                                                       eye.Right(), m_botSettings->verticalRotationSpeed * Time::Delta());
    MessageBroker().Publish(RotationAxisChangedSignal{{yaw, pitch}});
}

// Falls through in order of priority: visible target, fixed position, straight ahead when
// standing, and else the next corner of the path, raised to eye height so that a walking bot
// doesn't stare at the ground.
Vec3 SoldierBotController::ChooseLookPoint() {
    if (m_aiContext->targetIsVisible && m_lookTarget) return m_lookTarget->Position() + GetFireShiftForCurrentTarget();
    if (m_lookPosition) return *m_lookPosition;
    if (MoveEnded()) return Eye().Position() + Transform().Forward();
    return m_agent->SteeringTarget() + kUp * (Eye().Position().y - Transform().Position().y);
}

Vec3 SoldierBotController::GetFireShiftForCurrentTarget() {
    const IUnitBehaviour* target = m_aiContext->CurrentTarget();
    // The permission is used up only by a human target. Against a bot, or between permissions, the
    // present shift stays, which holds the aim steady through a burst.
    if (!target || target->IsBot() || !m_canChangeLookPoint) return m_fireShift;
    m_canChangeLookPoint = false;
    m_afterChangeAimPointTime = m_botSettings->pauseAfterChangeAimPoint;

    Random& random = Random::Logic();
    // With an accuracy of 0.7, a draw of 0.4 aims true and one of 0.85 makes the whole burst miss.
    m_needMissFire = random.Value() > m_botSettings->fireAccuracy;
    if (!m_needMissFire) return m_fireShift = Vec3(0);
    const float angle = static_cast<float>(random.Range(0, 360)) * kDegToRad;
    const float distance = random.Range(m_botSettings->excludeFireRadius, m_botSettings->fireRadius);
    // Side and up span the plane across the line of sight: angle 0 shifts the aim sideways, 90
    // degrees straight up.
    const Vec3 side = Normalized(Cross(kUp, target->Transform().Position() - Eye().Position()));
    return m_fireShift = (side * std::cos(angle) + kUp * std::sin(angle)) * distance + m_botSettings->zoneShift;
}

bool SoldierBotController::BotFireHandle() {
    // The pause runs down even while there is no target to fire at.
    m_afterChangeAimPointTime -= Time::Delta();
    const IUnitBehaviour* target = m_aiContext->LivingTarget();
    if (m_afterChangeAimPointTime > 0 || !target || !m_aiContext->targetIsVisible) return false;
    const Vec3 center = target->Transform().Position() + target->UnitOptions()->CharacterController().Center();
    // A shifted aim may pass outside the model, so its own bounds would hold back the very burst
    // that is to miss. A radius of 2 gives a box 5 wide, reaching 2.5 to each side.
    const Vec3 size =
        m_needMissFire ? Vec3(m_botSettings->fireRadius * kMissBoxScale) : target->ModelController()->BoundsModel().Size();
    return Bounds::FromSize(center, size).Raycast(AimingBehaviour()->AimingRay()).has_value();
}

void SoldierBotController::OnWeaponFired(const WeaponFiredSignal& signal) {
    SoldierController::OnWeaponFired(signal);
    if (++m_fireTryCounter < m_botSettings->fireInSeries) return;
    m_fireTryCounter = 0;
    m_canChangeLookPoint = true;
}

}  // namespace Orv
