/*
 * Drives a bot along a planned path and yields its input axes. `BeginMove` plans the path and
 * starts the logic module; each `GetAxes` then hands that module the current status, carries out
 * the actions it returns (blocking, replanning, stepping on), and bends the target direction by
 * the steering forces before turning it into axes. `m_statusMove` carries what happened in one
 * call to the decision of the next, and `m_unitTargetDirection` carries the heading. `Inject` has
 * to succeed and `BeginMove` has to return true before the axes are anything but empty.
 */
#include "game/vehicles/navigation/bot_mover.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "game/vehicles/navigation/i_movable.h"
#include "game/vehicles/navigation/movement_logic.h"
#include "game/vehicles/navigation/path_manager.h"

namespace Orv {
namespace {

constexpr float kTinyLevelLength = 1e-5f;  ///< Metres.

Vec3 LevelDirection(Vec3 v) {
    v.y = 0;
    const float length = Length(v);
    // A vector that is nearly vertical or zero has no usable heading, and dividing by its length
    // would blow up, so it gives zero.
    return length <= kTinyLevelLength ? Vec3(0) : v / length;
}

}  // namespace

std::string StatusMove::ToString() const {
    return fmt::format("Sections: {0}\nIndexSection: {1}\nIndexPoint: {2}\nRecalculatedGlobalPath: {3}\nRecalculatedSectorPath: "
                       "{4}\nCurrentPath: "
                       "{5}\nCurrentWaypoint: {6}\nPrevWaypoint: {7}\nTakedNewWaypoint: {8}\nUnitTargetDirection: {9}",
                       Sections.size(), IndexSection, IndexPoint, RecalculatedGlobalPath, RecalculatedSectorPath,
                       CurrentPath.size(), CurrentWaypoint, PrevWaypoint, TakedNewWaypoint, UnitTargetDirection);
}

void ActionsOfMovement::Reset() {
    AvoidanceObstacle = nullptr;
    EndMove = RecalculateGlobalPath = RecalculateSectionPath = TakeNextSection = TakeNextPoint = RotateOnly =
        ChangeDirectionRotate = Pause = false;
    PotentialCollisions.clear();
    Error = ErrorCode::None;
    FoundNewAvoidanceObstacle = false;
    // These two default to true: a cleared set of actions still seeks the waypoint, and replans
    // from the unit's own position.
    RecalculateFromCenterUnit = CalculateSeek = true;
}

std::string ActionsOfMovement::ToString() const {
    return fmt::format(
        "EndMove: {0}\nRecalculateGlobalPath: {1}\nRecalculateSectionPath: {2}\nTakeNextSection: {3}\nTakeNextPoint: "
        "{4}\nRotateOnly: {5}\nChangeDirectionRotate: {6}\nPause: {7}\nAvoidanceObstacle: {8}\nBlockObstacles: {9}\nError: "
        "{10}\nFoundNewAvoidanceObstacle: {11}RecalculateFromPoint: {12}\nRecalculateFromCenterUnit: {13}\nCalculateSeek: "
        "{14}\nRotateOnlyFront: {15}",
        EndMove, RecalculateGlobalPath, RecalculateSectionPath, TakeNextSection, TakeNextPoint, RotateOnly, ChangeDirectionRotate,
        Pause, !AvoidanceObstacle, PotentialCollisions.size(), Error, FoundNewAvoidanceObstacle, RecalculateFromPoint,
        RecalculateFromCenterUnit, CalculateSeek, RotateOnlyFront);
}

void BotMoverSimple::Inject(Container& services) {
    // The path manager and the logic module are transient: each mover gets its own from the battle's bindings.
    m_pathManager = services.TryGet<PathManager>();
    m_steeringBehaviors = services.TryGet<SteeringBehaviors>();
    m_managerBlockNavMesh = services.TryGet<ManagerBlockNavMesh>();
    m_logicalModule = services.TryGet<IMovementLogic>();
    m_calculatorAxes = services.TryGet<ICalculatorAxes>();
    if (!m_pathManager) return Log::Error("Некорректно выполнена инъекция менеджера путей");
    if (!m_steeringBehaviors) return Log::Error("Некорректно выполнена инъекция Steering Behaviors");
    if (!m_managerBlockNavMesh) return Log::Error("Некорректно выполнена инъекция менеджера блокировки навмеша");
    if (!m_logicalModule) return Log::Error("Некорректно выполнена инъекция модуля логики перемещения");
    // Reached only when the four modules checked above are present; `BeginMove` and `GetAxes` do
    // nothing without it.
    m_correctInit = true;
}

std::vector<Vec3> BotMoverSimple::CurrentPath() const {
    return m_pathManager ? m_pathManager->Path() : std::vector<Vec3>{};
}

Vec3 BotMoverSimple::CurrentWaypoint() const {
    return m_pathManager ? m_pathManager->CurrentWaypoint() : Vec3(0);
}

// The path comes first, because the status and the first heading are read from it. `m_beganMove`
// is set last, so if the first move fails at any step, `GetAxes` keeps giving empty axes.
bool BotMoverSimple::BeginMove(const IBotMovable& unit, const Vec3& target, const Vec3& targetDirection) {
    if (!m_correctInit) return false;
    m_unit = unit;
    m_targetPosition = target;
    m_targetDirection = targetDirection;
    if (!m_pathManager->BeginMove(unit, target)) return false;
    m_statusMove.RecalculatedGlobalPath = true;
    m_statusMove.RecalculatedSectorPath = false;
    m_statusMove.Sections = m_pathManager->Sections();
    CopyWaypointState();
    if (!m_logicalModule->BeginMove(unit, target, targetDirection)) {
        Log::Error("Логический модуль не хочет работать");
        return false;
    }
    if (!PointAtNextWaypoint()) {
        Log::Error("Не удалось обновить управляющий вектор");
        return false;
    }
    m_beganMove = true;
    m_endedMove = false;
    return true;
}

void BotMoverSimple::CopyWaypointState() {
    m_statusMove.IndexSection = m_pathManager->IndexSection();
    m_statusMove.IndexPoint = m_pathManager->IndexPoint();
    m_statusMove.CurrentWaypoint = m_pathManager->CurrentWaypoint();
    m_statusMove.PrevWaypoint = m_pathManager->PrevWaypoint();
    m_statusMove.CurrentPath = m_pathManager->Path();
    // Stays set until the logic module has seen it in the next `GetAxes`.
    m_statusMove.TakedNewWaypoint = true;
}

void BotMoverSimple::PointAt(const Vec3& waypoint) {
    m_unitTargetDirection = LevelDirection(waypoint - m_unit->Position());
}

// Returns false and keeps the old heading when the path has no further waypoint. `BeginMove`
// treats that as a failure, while the replanning steps ignore it.
bool BotMoverSimple::PointAtNextWaypoint() {
    bool exists = false;
    const Vec3 next = m_pathManager->NextWaypoint(exists);
    if (exists) PointAt(next);
    return exists;
}

void BotMoverSimple::PointAtCurrentWaypoint() {
    PointAt(m_pathManager->CurrentWaypoint());
}

InputAxes BotMoverSimple::GetAxes() {
    if (!m_correctInit || !m_beganMove || m_endedMove || !m_unit || m_pathManager->IsEmptyPath()) return {};
    // The axes calculator is not among what makes a mover correct; without one it stays still rather than fail.
    if (!m_calculatorAxes) return {};
    m_statusMove.UnitTargetDirection = m_unitTargetDirection;
    m_actions = m_logicalModule->WhatShouldDo(m_statusMove);
    // The news flags are cleared right after the logic module has read them and before the actions
    // run. Those that a replan or step sets below therefore last until the next call; clearing at
    // the end would lose them.
    m_statusMove.RecalculatedGlobalPath = m_statusMove.RecalculatedSectorPath = m_statusMove.TakedNewWaypoint = false;
    if (m_actions.EndMove) {
        // A finished move stays finished: the axes are empty until another `BeginMove` succeeds.
        m_beganMove = false;
        m_endedMove = true;
        return {};
    }
    // An error costs the unit this call's movement even if the replan succeeds; the new path is
    // followed from the next call.
    if (m_actions.Error != ErrorCode::None) {
        if (m_actions.Error == ErrorCode::IncorrectPath) ReplanPath();
        if (m_actions.Error == ErrorCode::IncorrectSection) ReplanSection();
        return {};
    }
    if (m_actions.Pause) return {};
    // Obstacles are blocked before any replanning, so that a path planned in this same call is
    // made with the blocks already requested.
    if (m_managerBlockNavMesh) {
        for (const PotentialCollision& collision : m_actions.PotentialCollisions)
            m_managerBlockNavMesh->Block(collision.Obstacle);
    }
    if (m_actions.RecalculateGlobalPath) ReplanPath();
    if (m_actions.RecalculateSectionPath) ReplanSection();
    if (m_actions.TakeNextSection) StepToNextSection();
    if (m_actions.TakeNextPoint) StepToNextPoint();
    // Read after the replans and steps, so that seeking aims at the waypoint they have just
    // chosen.
    m_currentTargetPoint = m_pathManager->CurrentWaypoint();
    // The steering bends the previous heading instead of replacing it: (0, 0, 1) plus (1, 0, 0)
    // gives about (0.71, 0, 0.71). If the two cancel out, the heading is zero.
    m_unitTargetDirection = LevelDirection(m_unitTargetDirection + SteeringSum());
    InputAxes axes = m_actions.RotateOnly
                         ? m_calculatorAxes->CalculateOnlyRotate(*m_unit, m_unitTargetDirection, m_actions.RotateOnlyFront)
                         : m_calculatorAxes->Calculate(*m_unit, m_unitTargetDirection);
    // Forces the turn to the side opposite the last free one. After an axis of 0.4, a new 0.3
    // becomes -0.3. The remembered side is not updated while the flag is set, so the unit does not
    // flip back and forth from call to call.
    if (m_actions.ChangeDirectionRotate)
        axes.AxisX = std::abs(axes.AxisX) * (m_oldDirectionRotate ? -1.0f : 1.0f);
    else
        m_oldDirectionRotate = axes.AxisX > 0;
    return axes;
}

Vec3 BotMoverSimple::SteeringSum() {
    // The unit and heading are handed over before any behaviour is asked, since the behaviours
    // object is not given them in the calls below.
    m_steeringBehaviors->SetUnit(*m_unit);
    m_steeringBehaviors->SetUnitTargetDirection(m_unitTargetDirection);
    m_steerings.clear();
    if (m_actions.CalculateSeek) m_steerings.push_back(m_steeringBehaviors->Seek(m_currentTargetPoint));
    if (m_actions.AvoidanceObstacle) m_steerings.push_back(m_steeringBehaviors->Avoidance(*m_actions.AvoidanceObstacle));
    Vec3 sum = SteeringBehaviors::SumSteerings(m_steerings, true);
    sum.y = 0;
    return sum;
}

void BotMoverSimple::ReplanPath() {
    const bool planned = m_actions.RecalculateFromCenterUnit ? m_pathManager->Recalculate()
                                                             : m_pathManager->Recalculate(m_actions.RecalculateFromPoint);
    // A failed replan leaves the status, path and heading as they were.
    if (!planned) return;
    m_statusMove.RecalculatedGlobalPath = true;
    m_statusMove.Sections = m_pathManager->Sections();
    CopyWaypointState();
    PointAtNextWaypoint();
}

// Refreshes the waypoints but not the list of sections, which `ReplanPath` copies anew.
void BotMoverSimple::ReplanSection() {
    const bool planned = m_actions.RecalculateFromCenterUnit
                             ? m_pathManager->RecalculateCurrentSection()
                             : m_pathManager->RecalculateCurrentSection(m_actions.RecalculateFromPoint);
    if (!planned) return;
    m_statusMove.RecalculatedSectorPath = true;
    CopyWaypointState();
    PointAtNextWaypoint();
}

void BotMoverSimple::StepToNextSection() {
    const Vec3 remembered = m_statusMove.PrevWaypoint;
    m_statusMove.PrevWaypoint = m_statusMove.CurrentWaypoint;
    if (!m_pathManager->TakeNextSection()) {
        Log::Error("Не удалось взять следующий отрезок пути");
        // Undoes the change made before the attempt, so that the status still describes the
        // section the unit is on.
        m_statusMove.PrevWaypoint = remembered;
        return;
    }
    CopyWaypointState();
    PointAtNextWaypoint();
}

void BotMoverSimple::StepToNextPoint() {
    if (!m_pathManager->TakeNextPoint()) return Log::Error("Не удалось взять следующую точку");
    CopyWaypointState();
    // The step has already moved the current waypoint on, so the heading goes to the current one,
    // not to the one after it.
    PointAtCurrentWaypoint();
}

}  // namespace Orv
