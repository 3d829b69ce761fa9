#pragma once

#include "game/foundation/geometry/line_2d.h"
#include "game/vehicles/navigation/obstacle_checkers.h"

namespace Engine {
class Physics;
}  // namespace Engine

namespace Orv {

class IBotSettings;

/// The two sticks of a vehicle bot.
struct InputAxes {
    float AxisX = 0;  ///< Turn, -1 left to 1 right.
    float AxisY = 0;  ///< Throttle, -1 reverse to 1 forward; 0 while turning in place.

    void ToZero() { AxisX = AxisY = 0; }
    std::string ToString() const { return fmt::format("x: {0}; y: {1};", AxisX, AxisY); }
};

/// One weighted pull on a bot's heading.
struct SteeringBehavior {
    SteeringBehavior(std::string name, float weight) : Name(std::move(name)), Weight(weight) {}

    void SetWeight(float weight) { Weight = weight; }
    /// No pull at all: every component of the force is exactly zero.
    bool IsNull() const { return Steering.x == 0 && Steering.y == 0 && Steering.z == 0; }

    std::string Name;
    Vec3 Steering{0};
    float Weight = 1;  ///< A factor on this behaviour's pull in the sum.
};

/// Bends a bot's desired heading towards its waypoint and away from an obstacle. One serves all bots, pointed at each in turn.
class SteeringBehaviors final : public virtual Object {
public:
    const IBotMovable* Unit() const { return m_unit.Get(); }
    void SetUnit(const IBotMovable& unit);
    Vec3 UnitTargetDirection() const { return m_unitTargetDirection; }
    void SetUnitTargetDirection(const Vec3& direction);

    /// Grows with the angle between the heading and the way to the target, whole from `AngleSlowingRotate` on.
    const SteeringBehavior& Seek(const Vec3& target);
    const SteeringBehavior& Flee(const Vec3& target);
    /// Sideways, away from the obstacle's centre.
    const SteeringBehavior& Avoidance(const IObstacle& obstacle);

    static Vec3 SumSteerings(std::span<const SteeringBehavior> steerings, bool useWeight);
    static Vec3 ResultSteering(std::span<const SteeringBehavior> steerings, float max);
    static Vec3 ResultSteeringByIgnoreWeight(std::span<const SteeringBehavior> steerings);
    static Vec3 ChangeLengthVector(const Vec3& vector, float length);

private:
    void RefreshUnit();
    Vec3 SeekOrFlee(const Vec3& target) const;
    void TakeWeight(SteeringBehavior& behavior) const;

    Handle<const IBotMovable> m_unit;
    Vec3 m_unitPosition{0};  ///< Metres.
    Vec3 m_unitAhead{0};
    Vec3 m_unitForward{0};
    float m_unitAngleSlowingRotate = 10;  ///< Degrees.
    Vec3 m_unitTargetDirection{0};        ///< A unit vector.
    SteeringBehavior m_seek{"Seek", 1};
    SteeringBehavior m_flee{"Flee", 1};
    SteeringBehavior m_avoidance{"Avoidance", 10};
    SteeringBehavior m_arrival{"Arrival", 10};
};

/// Turns a heading into the sticks of a vehicle.
class ICalculatorAxes : public virtual Object {
public:
    virtual InputAxes Calculate(const IBotMovable& unit, const Vec3& steering) = 0;
    virtual InputAxes CalculateOnlyRotate(const IBotMovable& unit, const Vec3& steering, bool rotateOnlyFront) = 0;
};

/// Full throttle towards the heading, with a turn that is whole about twenty degrees off the vehicle's axis.
class CalculatorAxes final : public virtual ICalculatorAxes {
public:
    InputAxes Calculate(const IBotMovable& unit, const Vec3& steering) override;
    InputAxes CalculateOnlyRotate(const IBotMovable& unit, const Vec3& steering, bool rotateOnlyFront) override;
};

/// Finds a free direction beside an obstacle, for a re-plan to start from.
class ISeekerPointAvoidance : public virtual Object {
public:
    virtual bool GetPointAvoidanceObstacle(const IBotMovable& unit, Vec3& point) = 0;
};

/// Tries the way ahead turned by 45 and 135 degrees to either side, on the mesh and past the other units.
class SeekerPointAvoidance final : public virtual ISeekerPointAvoidance {
public:
    void Inject(Container& services) override;
    bool GetPointAvoidanceObstacle(const IBotMovable& unit, Vec3& point) override;

private:
    float m_distanceSeeAhead = 10;  ///< Metres.
    bool m_pathBlocked = false;
    Physics* m_physics = nullptr;
};

/// Finds points of a unit's outline that lie on the navigation mesh.
class ISeekerPointOnNavMesh : public virtual Object {
public:
    virtual Vec3 GetFirstPointOnNavMesh(const IMovable* unit, int areaMask, bool& found) = 0;
    virtual std::optional<std::vector<Vec3>> GetPointsOnNavMesh(const IMovable* unit, int areaMask) = 0;
};

/// Tests the inner or the outer outline through the matching checker.
class SeekerByObstacle final : public virtual ISeekerPointOnNavMesh {
public:
    explicit SeekerByObstacle(bool byOuterObstacle) : m_byOuterObstacle(byOuterObstacle) {}
    void Inject(Container& services) override;
    Vec3 GetFirstPointOnNavMesh(const IMovable* unit, int areaMask, bool& found) override;
    std::optional<std::vector<Vec3>> GetPointsOnNavMesh(const IMovable* unit, int areaMask) override;

private:
    std::vector<Vec3> Outline(const IMovable& unit) const;
    std::vector<Vec3> OffMesh(const IMovable& unit, int areaMask);

    ICheckerNavMesh* m_checkerNavMeshByObstacle = nullptr;
    ICheckerNavMesh* m_checkerNavMeshByOuterObstacle = nullptr;
    bool m_byOuterObstacle;
};

/// Finds nothing, for bots that are only shown.
class SeekerPointOnNavMeshFake final : public virtual ISeekerPointOnNavMesh {
public:
    Vec3 GetFirstPointOnNavMesh(const IMovable*, int, bool& found) override {
        found = false;
        return Vec3(0);
    }
    std::optional<std::vector<Vec3>> GetPointsOnNavMesh(const IMovable*, int) override { return std::vector<Vec3>{}; }
};

}  // namespace Orv
