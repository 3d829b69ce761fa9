#pragma once

#include "game/vehicles/navigation/bot_mover.h"

namespace Orv {

class BotCheckerObstaclesAvoidance;

/// Decides each frame what a moving bot vehicle does: keeps it in a pipe round its path line, takes waypoints and ends the
/// move, turns it in place when its heading is far off, and climbs from a section re-plan to a path re-plan to a pause when it
/// leaves the mesh or pushes into another vehicle.
class LogicModule final : public virtual IMovementLogic {
public:
    void Inject(Container& services) override;
    /// All collaborators were found.
    bool IsCorrect() const { return m_isCorrect; }

    bool BeganMove() const override { return m_beganMove; }
    bool BeginMove(const IBotMovable& unit, const Vec3& target, const Vec3& targetDirection) override;
    ActionsOfMovement WhatShouldDo(const StatusMove& status) override;
    bool ThisUnitIsMovingNow(const IBotMovable& unit) const override { return m_unit.Get() == &unit; }

private:
    bool StatusIsUsable(const StatusMove& status);
    bool WaypointReached() const;
    /// The heading is at least the limit off the front, and, unless only the front counts, off the back too.
    bool FarOff(const Vec3& heading, float limit, bool onlyFront) const;
    void StuckChecks();
    bool ClimbLadder();
    void ClearLadder() { m_recalculatedSection = m_recalculatedPath = false; }

    ISeekerPointOnNavMesh* m_seekerPointOnNavMesh = nullptr;
    IBotCheckerObstacles* m_checkerNavMesh = nullptr;
    IBotCheckerObstacles* m_checkerDynamic = nullptr;
    BotCheckerObstaclesAvoidance* m_checkerAvoidanceTarget = nullptr;
    ISeekerPointAvoidance* m_seekerPointAvoidance = nullptr;
    ActionsOfMovement m_actionsOfMovement;
    bool m_isCorrect = false;

    float m_angleRotationInPlace = 40;  ///< Degrees.
    bool m_moveOnlyFront = false;
    float m_sqrDistanceMoveOnlyFront = 625;        ///< Square metres.
    float m_pauseTime = 10;                        ///< Seconds.
    float m_timeIgnoreNavMeshAfterUpdatePath = 2;  ///< Seconds after a new path during which the navigation mesh is not checked.
    float m_timeIgnoreUnitsAfterUpdatePath = 1;    ///< Seconds after a new path during which units are not avoided.
    float m_sqrRadiusOfPipePath = 10000;           ///< Square metres: how far from the path the unit may stray.
    bool m_useLocalNavigation = true;

    float m_pauseTimeWait = 10;      ///< Unscaled seconds left of the pause.
    float m_timeLastUpdatePath = 0;  ///< Game seconds.
    bool m_recalculatedSection = false;
    bool m_recalculatedPath = false;
    bool m_setPause = false;
    Handle<const IBotMovable> m_unit;
    bool m_correctUnit = false;
    Vec3 m_target{0};
    Vec3 m_targetDirection{0};  ///< A unit vector.
    Vec3 m_unitForward{0};
    Line2D m_linePath{0, 0, 0};
    Vec2 m_prevWaypoint2D{0};
    Vec2 m_waypoint2D{0};
    Vec2 m_unitPosition2D{0};  ///< Metres.
    Vec2 m_projectionOfUnitOntoPath{0};
    bool m_beganMove = false;
    bool m_foundNewAvoidanceObstacle = false;
    bool m_checkOnlyFront = false;
};

}  // namespace Orv
