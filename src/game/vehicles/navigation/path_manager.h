#pragma once

#include "engine/navigation/nav_mesh.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IBotMovable;
class IBotSettings;
class ICalculatorPath;
class IObstacle;

/// One leg of a bot's path: its corner points, the first being its start, and the waypoint being driven to.
class PathSection {
public:
    explicit PathSection(ICalculatorPath* calculatorPath);
    PathSection(ICalculatorPath* calculatorPath, const NavPath& path);
    PathSection(ICalculatorPath* calculatorPath, std::vector<Vec3> points);

    Vec3 Target() const { return m_target; }
    void SetTarget(const Vec3& target) { m_target = target; }
    const std::vector<Vec3>& Path() const { return m_path; }
    bool Calculated() const { return m_calculated; }
    int IndexPoint() const { return m_indexPoint; }
    /// The zero vector, with an error, past the last point.
    Vec3 CurrentWaypoint() const;
    bool TakeNextPoint();
    Vec3 NextWaypoint(bool& exists) const;
    /// Queries the points again, from the unit's position or a point to the section's target or another.
    bool Recalculate(const IBotMovable& unit);
    bool Recalculate(const IBotMovable& unit, const Vec3& fromPoint);
    bool Recalculate(const IBotMovable& unit, const Vec3& fromPoint, const Vec3& target);

private:
    std::vector<Vec3> m_path;
    ICalculatorPath* m_calculatorPath = nullptr;
    int m_indexPoint = 0;
    Vec3 m_target{0};
    bool m_calculated = false;
    bool m_correctInit = false;
};

/// A bot's path, planned over the navigation mesh and cut into sections of about `MaxDistanceSectionPath` each, and the walk
/// from waypoint to waypoint along it.
class PathManager final : public virtual Object {
public:
    void Inject(Container& services) override;

    bool BeginMove(const IBotMovable& unit, const Vec3& target);
    bool Recalculate();
    bool Recalculate(const Vec3& fromPoint);
    bool RecalculateCurrentSection();
    bool RecalculateCurrentSection(const Vec3& fromPoint);
    bool TakeNextSection();
    bool TakeNextPoint();
    Vec3 NextWaypoint(bool& exists) const;

    Vec3 CurrentWaypoint() const;
    Vec3 PrevWaypoint() const { return m_prevWaypoint; }
    Vec3 WaypointCurrentSection() const;
    std::vector<Vec3> Path() const;
    int IndexSection() const { return m_indexSection; }
    int IndexPoint() const;
    std::vector<Vec3> Sections() const { return m_sectionsVector; }
    bool IsEmptyPath() const { return m_isEmptyPath; }

private:
    PathSection* CurrentSection() const;
    void Split(const std::vector<Vec3>& corners);

    std::vector<std::shared_ptr<PathSection>> m_sections;
    std::vector<Vec3> m_sectionsVector;
    std::shared_ptr<PathSection> m_currentSection;
    ICalculatorPath* m_calculatorPath = nullptr;
    int m_indexSection = 0;
    Handle<const IBotMovable> m_unit;
    Vec3 m_target{0};
    float m_maxDistanceSection = 75;  ///< Metres.
    NavPath m_path;
    bool m_autoRecalculateSections = false;
    bool m_isEmptyPath = true;
    Vec3 m_prevWaypoint{0};
};

/// The obstacles that the battle's bots have reported as blocking their way, for the whole battle.
class ManagerBlockNavMesh final : public virtual Object {
public:
    /// Repeats are kept.
    void Block(const Handle<IObstacle>& obstacle) { m_obstacles.push_back(obstacle); }
    const std::vector<Handle<IObstacle>>& Obstacles() const { return m_obstacles; }

private:
    std::vector<Handle<IObstacle>> m_obstacles;
};

}  // namespace Orv
