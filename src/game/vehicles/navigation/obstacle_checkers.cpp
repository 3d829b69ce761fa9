/*
 * Tests whether points lie on the navigation mesh by warping a private agent to them and measuring
 * how far away it lands. CheckerOutNavMesh owns that agent and applies the test to a unit's
 * outline; BotCheckerOutNavMesh passes bot units on to it with their own area mask. The agent is
 * shared by all the tests of one checker and is moved by each, so its position means nothing
 * between calls.
 */
#include "game/vehicles/navigation/obstacle_checkers.h"

#include "engine/inject/container.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "game/vehicles/navigation/i_movable.h"

namespace Orv {
namespace {

/// Squared metres, across the ground, between a point and where the agent lands for it.
constexpr float kOnMeshReach = 0.1f;

float SqrDistance2D(const Vec3& a, const Vec3& b) {
    const Vec3 apart = a - b;
    return apart.x * apart.x + apart.z * apart.z;
}

// Returns a copy, so callers may add points to it. A unit without an outline gives an empty list,
// which yields no collisions.
std::vector<Vec3> OutlineOf(const IMovable& unit, bool outer) {
    const IObstacle* outline = outer ? unit.ObstacleOuter() : unit.Obstacle();
    return outline ? outline->Points() : std::vector<Vec3>{};
}

}  // namespace

CheckerOutNavMesh::CheckerOutNavMesh(Container& services, bool byOuterObstacle) : m_byOuterObstacle(byOuterObstacle) {
    m_checker = services.Get<World>().CreateObject("NavMeshChecker");
    m_checker->SetActive(false);
    m_agent = m_checker->AddComponent<NavAgent>();
}

CheckerOutNavMesh::~CheckerOutNavMesh() {
    if (m_checker) m_checker->Destroy();
}

bool CheckerOutNavMesh::Check(const Vec3& point, int areaMask) {
    if (!m_agent) return false;
    // The mask stays on the agent from the last test, so it has to be set before each warp.
    m_agent->areaMask = areaMask;
    if (!m_agent->Warp(point)) return false;
    // Height is ignored. Landing 0.3 metres away gives 0.09 and passes; 0.4 gives 0.16 and fails.
    return SqrDistance2D(m_checker->Position(), point) <= kOnMeshReach;
}

std::vector<PotentialCollision> CheckerOutNavMesh::PotentialCollisionsDirection(const IMovable& unit, int areaMask, const Vec3&) {
    std::vector<PotentialCollision> offMesh;
    // Check answers false without an agent, so going on would report the whole outline as off the
    // mesh.
    if (!m_agent) return offMesh;
    for (const Vec3& point : OutlineOf(unit, m_byOuterObstacle)) {
        // Leaving the mesh involves no obstacle, so users of these records must expect a null one.
        if (!Check(point, areaMask)) offMesh.push_back({point, nullptr});
    }
    return offMesh;
}

std::vector<PotentialCollision> CheckerOutNavMesh::PotentialCollisions(const IMovable& unit, int areaMask, const Vec3& point) {
    return PotentialCollisionsDirection(unit, areaMask, point);
}

// True only when no outline point, nor the unit's position, is on the mesh; a single point on it
// gives false. The direction plays no part.
bool CheckerOutNavMesh::CheckDirection(const IMovable& unit, int areaMask, const Vec3&) {
    std::vector<Vec3> points = OutlineOf(unit, false);
    points.push_back(unit.Transform().Position());
    return std::ranges::none_of(points, [&](const Vec3& point) { return Check(point, areaMask); });
}

bool CheckerOutNavMesh::Check(const IMovable& unit, int areaMask, const Vec3& point) {
    return CheckDirection(unit, areaMask, point);
}

// The optional is always filled: a unit wholly on the mesh gives an empty list, not an empty
// optional.
std::optional<std::vector<PotentialCollision>> BotCheckerOutNavMesh::PotentialCollisionsDirection(const IBotMovable& unit,
                                                                                                  const Vec3& direction) {
    return m_checker.PotentialCollisionsDirection(unit, unit.AreaMask(), direction);
}

std::optional<std::vector<PotentialCollision>> BotCheckerOutNavMesh::PotentialCollisions(const IBotMovable& unit,
                                                                                         const Vec3& point) {
    return PotentialCollisionsDirection(unit, point);
}

// True means that the outer outline and the position are all on the mesh, so one point off it is
// enough for false. CheckerOutNavMesh::CheckDirection answers in the other sense and uses the
// inner outline.
bool BotCheckerOutNavMesh::CheckDirection(const IBotMovable& unit, const Vec3&) {
    std::vector<Vec3> points = OutlineOf(unit, true);
    points.push_back(unit.Position());
    for (const Vec3& point : points) {
        if (!m_checker.Check(point, unit.AreaMask())) return false;
    }
    return true;
}

bool BotCheckerOutNavMesh::Check(const IBotMovable& unit, const Vec3& point) {
    return CheckDirection(unit, point);
}

}  // namespace Orv
