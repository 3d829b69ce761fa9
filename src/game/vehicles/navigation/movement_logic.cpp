/*
 * Decides once a frame what a bot's vehicle does next, from its place relative to the line between
 * the previous and the current waypoint. BeginMove must come first, and the first status after it
 * must report a new waypoint, because only that builds the line. WhatShouldDo then tests in a
 * fixed order: strayed from the line, waypoint reached, pause running, turn in place, stuck,
 * obstacle ahead; the first three end the frame's decision. The answer is gathered in one member
 * that the helpers also write to, and callers get a copy.
 */
#include "game/vehicles/navigation/movement_logic.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/foundation/geometry/plane_vectors.h"
#include "game/vehicles/navigation/bot_checker_obstacles.h"
#include "game/vehicles/navigation/i_movable.h"

namespace Orv {
namespace {

/// How far, in the units of the line's equation, a point may lie off the path line and still count as on it.
constexpr float kOnLine = 0.25f;
constexpr float kTinyLengthProduct = 1e-15f;

// A vector of almost no length gives 0, so FarOff takes a zero heading as straight ahead. The
// clamp keeps rounding from handing acos a value just past 1, which would give NaN.
float DegreesBetween(Vec3 a, Vec3 b) {
    const float product = std::sqrt(SqrLength(a) * SqrLength(b));
    if (product < kTinyLengthProduct) return 0;
    return glm::degrees(std::acos(std::clamp(Dot(a, b) / product, -1.0f, 1.0f)));
}

}  // namespace

void LogicModule::Inject(Container& services) {
    const auto* settings = services.TryGet<IBotSettings>();
    m_seekerPointOnNavMesh = services.TryGet<ISeekerPointOnNavMesh>("SeekerPointOnNavMeshByObstacle");
    m_checkerNavMesh = services.TryGet<IBotCheckerObstacles>("BotCheckerOutNavMesh");
    m_checkerDynamic = services.TryGet<IBotCheckerObstacles>("BotCheckerObstaclesDynamic");
    m_checkerAvoidanceTarget = services.TryGet<BotCheckerObstaclesAvoidance>();
    m_seekerPointAvoidance = services.TryGet<ISeekerPointAvoidance>();
    if (!settings) return Log::Error("Некорректно выполнена инъекция настроек ботов");
    if (!m_checkerNavMesh) return Log::Error("Некорректно выполнена инъекция проверяльщика выхода за навмеш");
    if (!m_checkerDynamic)
        return Log::Error("Некорректно выполнена инъекция проверяльщика столкновения с динамическим препятствием");
    if (!m_checkerAvoidanceTarget)
        return Log::Error("Некорректно выполнена инъекция проверяльщика наличия динамического препятствия для избегания");
    const BotTuning& tuning = settings->Tuning();
    m_angleRotationInPlace = tuning.angleRotationInPlace;
    m_moveOnlyFront = tuning.moveOnlyFront;
    m_sqrDistanceMoveOnlyFront = tuning.sqrDistanceMoveOnlyFront;
    m_pauseTime = m_pauseTimeWait = tuning.stuckTime;
    m_timeIgnoreNavMeshAfterUpdatePath = tuning.timeIgnoreNavMeshAfterUpdatePath;
    m_timeIgnoreUnitsAfterUpdatePath = tuning.timeIgnoreUnitsAfterUpdatePath;
    m_sqrRadiusOfPipePath = tuning.sqrRadiusOfPipePath;
    m_useLocalNavigation = !tuning.disableLocalNavigation;
    // Reached only with the settings and all three checkers found; a missing seeker shows only in
    // this flag, without a log line.
    m_isCorrect = m_seekerPointOnNavMesh && m_seekerPointAvoidance;
}

bool LogicModule::BeginMove(const IBotMovable& unit, const Vec3& target, const Vec3& targetDirection) {
    m_unit = unit;
    m_target = target;
    m_targetDirection = targetDirection;
    m_correctUnit = true;
    m_pauseTimeWait = m_pauseTime;
    m_checkOnlyFront = m_actionsOfMovement.RotateOnlyFront = m_moveOnlyFront;
    ClearLadder();
    m_beganMove = true;
    return true;
}

// The actions must be reset before this call, or the error set here would be lost. A path of 3
// points accepts indices 0 to 2, and an empty path accepts none. A missing unit is logged but
// leaves the error code alone.
bool LogicModule::StatusIsUsable(const StatusMove& status) {
    bool usable = m_correctUnit && m_unit;
    if (usable && (status.IndexPoint < 0 || status.IndexPoint >= static_cast<int>(status.CurrentPath.size()))) {
        m_actionsOfMovement.Error = ErrorCode::IncorrectPath;
        usable = false;
    } else if (usable && (status.IndexSection < 0 || status.IndexSection >= static_cast<int>(status.Sections.size()))) {
        m_actionsOfMovement.Error = ErrorCode::IncorrectSection;
        usable = false;
    }
    if (!usable) Log::Error("Переданы некорректные входные данные в логический модуль");
    return usable;
}

ActionsOfMovement LogicModule::WhatShouldDo(const StatusMove& status) {
    ActionsOfMovement& actions = m_actionsOfMovement;
    actions.Reset();
    if (!m_beganMove || !StatusIsUsable(status)) return actions.Clone();
    m_unitForward = m_unit->Transform().Forward();
    // Both grace periods in StuckChecks count from this moment.
    if (status.RecalculatedGlobalPath || status.RecalculatedSectorPath) m_timeLastUpdatePath = Time::Now();
    m_unitPosition2D = To2D(m_unit->Position());
    if (status.TakedNewWaypoint) {
        // A fresh path also starts at points 0 and 1, so taking those is no proof of progress.
        // Clearing the ladder there could repeat the section re-plan without ever getting to the
        // pause.
        if (status.IndexPoint > 1) ClearLadder();
        m_waypoint2D = To2D(status.CurrentWaypoint);
        m_prevWaypoint2D = To2D(status.PrevWaypoint);
        m_linePath.ToRebuild(m_prevWaypoint2D, m_waypoint2D);
        // Decided once per waypoint. With the limit at 625, a waypoint 30 metres off (900) must be
        // faced, while one at 20 metres (400) may be reached in reverse.
        m_checkOnlyFront = m_moveOnlyFront || SqrLength(m_waypoint2D - m_unitPosition2D) > m_sqrDistanceMoveOnlyFront;
        actions.RotateOnlyFront = m_checkOnlyFront;
    }
    const float offLine = m_linePath.A() * m_unitPosition2D.x + m_linePath.B() * m_unitPosition2D.y + m_linePath.C();
    // Close to the line the unit's own position serves as the projection. The all-zero line that
    // stands before the first waypoint ends up here too, so no perpendicular is sought on it.
    m_projectionOfUnitOntoPath =
        std::abs(offLine) < kOnLine ? m_unitPosition2D : m_linePath.GetIntersectWithPerpendicularFromPoint(m_unitPosition2D);
    // Squared metres: with the limit at 10000, a unit 120 metres off the line (14400) asks for a
    // new section. This does not use up a rung of the ladder.
    if (SqrLength(m_projectionOfUnitOntoPath - m_unitPosition2D) > m_sqrRadiusOfPipePath) {
        actions.RecalculateSectionPath = true;
        return actions.Clone();
    }
    if (WaypointReached()) {
        actions.CalculateSeek = false;
        const bool lastSection = status.IndexSection == static_cast<int>(status.Sections.size()) - 1;
        const bool lastPoint = status.IndexPoint == static_cast<int>(status.CurrentPath.size()) - 1;
        if (lastSection && lastPoint) {
            actions.EndMove = true;
            m_beganMove = false;
        } else {
            // The last point of an earlier section also lands here; TakeNextSection is left unset.
            actions.TakeNextPoint = true;
        }
        return actions.Clone();
    }
    if (m_setPause) {
        // Unscaled time keeps the wait the same length when game time is slowed or stopped. Once
        // it runs out, the ladder starts afresh and this same frame goes on to the checks below.
        m_pauseTimeWait -= Time::UnscaledDelta();
        if (m_pauseTimeWait >= 0) {
            actions.Pause = true;
            return actions.Clone();
        }
        ClearLadder();
        m_setPause = false;
        m_pauseTimeWait = m_pauseTime;
    }
    if (FarOff(status.UnitTargetDirection, m_angleRotationInPlace, m_checkOnlyFront)) actions.RotateOnly = true;
    // A unit turning in place is not tested for being stuck, so it climbs no rung meanwhile.
    if (!actions.RotateOnly) StuckChecks();
    if (m_useLocalNavigation && m_checkerAvoidanceTarget) {
        const auto ahead = m_checkerAvoidanceTarget->PotentialCollisionsDirection(*m_unit, m_target);
        if (ahead && !ahead->empty()) {
            // The flag is raised only on the first frame of an unbroken run of obstacles, though
            // the obstacle itself is renewed each frame.
            if (!m_foundNewAvoidanceObstacle) m_foundNewAvoidanceObstacle = actions.FoundNewAvoidanceObstacle = true;
            actions.AvoidanceObstacle = ahead->front().Obstacle;
        } else {
            m_foundNewAvoidanceObstacle = false;
        }
    }
    return actions.Clone();
}

bool LogicModule::WaypointReached() const {
    if (SqrLength(m_waypoint2D - m_unitPosition2D) < m_unit->SqrAchievementPoint()) return true;
    // Catches a unit that drives past outside the radius: on a 10 metre segment, a projection 11
    // metres along gives 121 against 100.
    return SqrLength(m_projectionOfUnitOntoPath - m_prevWaypoint2D) > SqrLength(m_waypoint2D - m_prevWaypoint2D);
}

// With a limit of 40, a heading 170 degrees off the front is only 10 off the back, so it counts as
// far off only when the front alone matters; 90 degrees is far off either way.
bool LogicModule::FarOff(const Vec3& heading, float limit, bool onlyFront) const {
    const Vec3 forward(m_unitForward.x, 0, m_unitForward.z);
    if (DegreesBetween(heading, forward) < limit) return false;
    if (onlyFront) return true;
    return DegreesBetween(-heading, forward) >= limit;
}

// Goes up one rung per call. True means that a re-plan was requested, so a start point for it is
// of use; false means that the pause has begun.
bool LogicModule::ClimbLadder() {
    if (!m_recalculatedSection) {
        m_recalculatedSection = m_actionsOfMovement.RecalculateSectionPath = true;
        return true;
    }
    if (!m_recalculatedPath) {
        m_recalculatedPath = m_actionsOfMovement.RecalculateGlobalPath = true;
        return true;
    }
    m_setPause = m_actionsOfMovement.Pause = true;
    return false;
}

// Relies on IsCorrect, since the seekers and the checker are used without a null test. With grace
// periods of 2 and 1 seconds, a path 1.5 seconds old is tested against units but not yet against
// the mesh.
void LogicModule::StuckChecks() {
    ActionsOfMovement& actions = m_actionsOfMovement;
    const float sincePlan = Time::Now() - m_timeLastUpdatePath;
    if (sincePlan >= m_timeIgnoreNavMeshAfterUpdatePath) {
        const auto onMesh = m_seekerPointOnNavMesh->GetPointsOnNavMesh(m_unit.Get(), m_unit->AreaMask());
        // Exactly one point is the sign of having left the mesh, and that point becomes the start
        // of the re-plan.
        if (onMesh && onMesh->size() == 1) {
            actions.RecalculateFromCenterUnit = false;
            actions.RecalculateFromPoint = onMesh->front();
            if (ClimbLadder()) return;
        }
    }
    if (sincePlan < m_timeIgnoreUnitsAfterUpdatePath) return;
    const auto collisions = m_checkerDynamic->PotentialCollisionsDirection(*m_unit, m_target);
    if (!collisions || collisions->empty()) return;
    actions.PotentialCollisions = *collisions;
    // On the pause rung no path will be planned, so no escape point is looked for.
    if (!ClimbLadder()) return;
    Vec3 escape{0};
    if (m_seekerPointAvoidance->GetPointAvoidanceObstacle(*m_unit, escape)) {
        actions.RecalculateFromCenterUnit = false;
        actions.RecalculateFromPoint = escape;
    }
}

}  // namespace Orv
