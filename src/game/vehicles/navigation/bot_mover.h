#pragma once

#include "game/vehicles/navigation/steering.h"

namespace Orv {

class ManagerBlockNavMesh;
class PathManager;

/// Why a status record could not be used.
ENUM(ErrorCode, None, IncorrectPath, IncorrectSection);

/// Where a moving bot stands on its path, as its mover tells the movement logic each frame.
struct StatusMove {
    std::vector<Vec3> Sections;  ///< The target of each section, in path order.
    std::vector<Vec3> CurrentPath;
    Vec3 CurrentWaypoint{0};
    Vec3 PrevWaypoint{0};
    int IndexSection = 0;
    int IndexPoint = 0;
    bool RecalculatedGlobalPath = false;
    bool RecalculatedSectorPath = false;
    bool TakedNewWaypoint = false;
    Vec3 UnitTargetDirection{0};  ///< Level, of unit length or zero.

    StatusMove Clone() const { return *this; }
    std::string ToString() const;
};

/// What the movement logic tells a moving bot to do this frame.
struct ActionsOfMovement {
    bool EndMove = false;
    bool RecalculateGlobalPath = false;
    bool RecalculateSectionPath = false;
    bool TakeNextSection = false;
    bool TakeNextPoint = false;
    bool RotateOnly = false;
    bool ChangeDirectionRotate = false;
    bool Pause = false;
    ErrorCode Error = ErrorCode::None;
    Handle<IObstacle> AvoidanceObstacle;
    std::vector<PotentialCollision> PotentialCollisions;
    bool FoundNewAvoidanceObstacle = false;
    Vec3 RecalculateFromPoint{0};
    bool RecalculateFromCenterUnit = true;
    bool CalculateSeek = true;
    bool RotateOnlyFront = false;

    /// Keeps `RecalculateFromPoint` and `RotateOnlyFront`.
    void Reset();
    ActionsOfMovement Clone() const { return *this; }
    std::string ToString() const;
};

/// Decides each frame what a moving bot vehicle does next.
template <class TypeInputData, class TypeOutputData>
class ILogicMoveModule : public virtual Object {
public:
    virtual bool BeganMove() const = 0;
    virtual bool BeginMove(const IBotMovable& unit, const Vec3& target, const Vec3& targetDirection) = 0;
    virtual TypeOutputData WhatShouldDo(const TypeInputData& input) = 0;
    virtual bool ThisUnitIsMovingNow(const IBotMovable& unit) const = 0;
};

using IMovementLogic = ILogicMoveModule<StatusMove, ActionsOfMovement>;

/// Drives a bot vehicle to a point: turns a move into the two sticks, frame by frame.
class IBotMover : public virtual Object {
public:
    virtual std::vector<Vec3> CurrentPath() const = 0;
    virtual Vec3 CurrentWaypoint() const = 0;
    virtual Vec3 UnitTargetDirection() const = 0;
    virtual bool EndedMove() const = 0;
    virtual bool BeganMove() const = 0;
    virtual bool BeginMove(const IBotMovable& unit, const Vec3& target, const Vec3& targetDirection) = 0;
    /// Once a frame.
    virtual InputAxes GetAxes() = 0;
    /// The last decision was to wait.
    virtual bool Pause() const = 0;
    virtual bool ThisUnitIsMovingNow(const IBotMovable& unit) const = 0;
};

/// Follows a planned path with the movement logic's decisions, and steers by seeking the waypoint and avoiding obstacles.
class BotMoverSimple final : public virtual IBotMover {
public:
    void Inject(Container& services) override;

    std::vector<Vec3> CurrentPath() const override;
    Vec3 CurrentWaypoint() const override;
    Vec3 UnitTargetDirection() const override { return m_unitTargetDirection; }
    bool EndedMove() const override { return m_endedMove; }
    bool BeganMove() const override { return m_beganMove; }
    bool BeginMove(const IBotMovable& unit, const Vec3& target, const Vec3& targetDirection) override;
    InputAxes GetAxes() override;
    bool Pause() const override { return m_actions.Pause; }
    bool ThisUnitIsMovingNow(const IBotMovable& unit) const override { return m_unit.Get() == &unit; }
    const ActionsOfMovement& Actions() const { return m_actions; }

private:
    void CopyWaypointState();
    bool PointAtNextWaypoint();
    void PointAtCurrentWaypoint();
    void PointAt(const Vec3& waypoint);
    void ReplanPath();
    void ReplanSection();
    void StepToNextSection();
    void StepToNextPoint();
    Vec3 SteeringSum();

    Handle<const IBotMovable> m_unit;
    Vec3 m_targetPosition{0};
    Vec3 m_targetDirection{0};
    Vec3 m_currentTargetPoint{0};
    Vec3 m_unitTargetDirection{0};
    PathManager* m_pathManager = nullptr;
    SteeringBehaviors* m_steeringBehaviors = nullptr;
    ManagerBlockNavMesh* m_managerBlockNavMesh = nullptr;
    IMovementLogic* m_logicalModule = nullptr;
    ICalculatorAxes* m_calculatorAxes = nullptr;
    bool m_correctInit = false;
    bool m_beganMove = false;
    bool m_endedMove = true;
    StatusMove m_statusMove;
    ActionsOfMovement m_actions;
    std::vector<SteeringBehavior> m_steerings;
    bool m_oldDirectionRotate = false;  ///< The last free turn was to the right.
};

/// Moves nothing, for bots that are only shown.
class BotMoverFake final : public virtual IBotMover {
public:
    std::vector<Vec3> CurrentPath() const override { return {}; }
    Vec3 CurrentWaypoint() const override { return Vec3(0); }
    Vec3 UnitTargetDirection() const override { return Vec3(0); }
    bool EndedMove() const override { return true; }
    bool BeganMove() const override { return false; }
    bool BeginMove(const IBotMovable&, const Vec3&, const Vec3&) override { return false; }
    InputAxes GetAxes() override { return {}; }
    bool Pause() const override { return false; }
    bool ThisUnitIsMovingNow(const IBotMovable&) const override { return false; }
};

}  // namespace Orv
