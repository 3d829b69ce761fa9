/*
 * Keeps a polygon obstacle for bot navigation: tests points and a unit's way against it, joins it
 * with others and moves it. SetCorners derives the centre and the heading-relative offsets from
 * the corners, and Move later rebuilds the corners from those offsets when the heading changes.
 * Combine returns a new obstacle while ToMerge rewrites this one, and both reduce the joined
 * corners to one rectangle. Fewer than three points leave the polygon without corners, and its
 * tests, joins and moves then fail or do nothing.
 */
#include "game/vehicles/navigation/obstacle_polygon.h"

#include "game/foundation/geometry/plane_vectors.h"
#include "game/foundation/geometry/segment.h"
#include "game/foundation/helpers/math_helpers.h"
#include "game/vehicles/navigation/i_movable.h"

namespace Orv {

namespace {

// Stands for the distance to nothing, so that such an obstacle loses in a search for the nearest.
constexpr float kFar = std::numeric_limits<float>::max();

/// Takes an offset into the frame of a heading, or back out of it: the map is a reflection, and so its own inverse.
Vec3 Reframe(const Vec3& offset, const Vec3& heading) {
    // The height of the offset is dropped. With a heading of (0, 1) in the plane, (3, 1) becomes
    // (1, 3), and a second pass gives (3, 1) again.
    const Vec2 axisX = Normalized(To2D(heading));
    return To3D(offset.x * axisX + offset.z * PerpendicularR(axisX), 0);
}

/// Reports an obstacle of another kind, and leaves the list as it is.
bool AppendCorners(std::vector<Vec3>& corners, const IObstacle* obstacle) {
    // A null pointer fails the cast as well, so it takes the same error path.
    if (!dynamic_cast<const ObstaclePolygon*>(obstacle)) {
        Log::Error("Попытка слить препятствие типа ObstaclePolygon c каким то другим типом!");
        return false;
    }
    corners.insert(corners.end(), obstacle->Points().begin(), obstacle->Points().end());
    return true;
}

}  // namespace

ObstaclePolygon::ObstaclePolygon(std::vector<Vec3> points, const Vec3& direction) : m_direction(direction) {
    if (points.size() < 3) {
        Log::Error("Минимальное количество точек для создания препятствия данного типа 3");
        return;
    }
    SetCorners(std::move(points));
}

void ObstaclePolygon::SetBlockedNavMesh(bool isBlocked) {
    if (std::exchange(m_blockedNavMesh, isBlocked) == isBlocked) return;
    Log::Error("{}", isBlocked ? "Блокируем навмеш" : "Разблокируем навмеш");
}

bool ObstaclePolygon::Check(const Vec3& point) const {
    if (!IsCorrect()) return false;
    // A ray through a corner would count both of its edges, so each edge leaves out its upper end.
    bool isInside = false;
    // Counts the edges crossed by a ray towards +x; an odd count means inside. For a square from
    // (0, 0) to (4, 4), the point (1, 2) crosses only the edge at x = 4 and is inside, while (-1,
    // 2) crosses two and is outside.
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Vec3& from = m_points[i];
        const Vec3& to = m_points[(i + 1) % m_points.size()];
        // This also skips level edges, which keeps the division below from being by zero.
        if ((from.z > point.z) == (to.z > point.z)) continue;
        if (point.x < LerpUnclamped(from.x, to.x, (point.z - from.z) / (to.z - from.z))) isInside = !isInside;
    }
    return isInside;
}

bool ObstaclePolygon::Check(const IBotMovable& unit) const {
    // Only crossings with edges count: a way that lies wholly inside the polygon crosses none and
    // gives false.
    const Section2D way(To2D(unit.Position()), To2D(unit.SeeAhead()));
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (way.IntersectSection({To2D(m_points[i]), To2D(m_points[(i + 1) % m_points.size()])})) return true;
    }
    return false;
}

std::shared_ptr<IObstacle> ObstaclePolygon::Combine(const IObstacle* other) const {
    std::vector<Vec3> corners = m_points;
    // The polygon needs corners of its own here, because BoundingRectangle takes the height from
    // the first of them.
    if (!IsCorrect() || !AppendCorners(corners, other)) return nullptr;
    return std::make_shared<ObstaclePolygon>(BoundingRectangle(corners), Vec3(0));
}

std::shared_ptr<IObstacle> ObstaclePolygon::Combine(List others) const {
    if (!IsCorrect()) return nullptr;
    std::vector<Vec3> corners = m_points;
    // An obstacle of another kind is skipped and the rest are still joined, whereas the overload
    // for one obstacle returns null.
    for (const IObstacle* other : others) AppendCorners(corners, other);
    return std::make_shared<ObstaclePolygon>(BoundingRectangle(corners), Vec3(0));
}

bool ObstaclePolygon::ToMerge(List others, bool deleteThis) {
    if (!IsCorrect()) return false;
    std::vector<Vec3> corners = deleteThis ? std::vector<Vec3>() : m_points;
    for (const IObstacle* other : others) {
        // Nothing has been written to the polygon yet, so a refusal leaves it as it was.
        if (!AppendCorners(corners, other)) return false;
    }
    if (corners.empty()) return false;
    SetCorners(BoundingRectangle(corners));
    m_merged = true;
    return true;
}

std::shared_ptr<IObstacle> ObstaclePolygon::Clone() const {
    if (!IsCorrect()) return nullptr;
    auto copy = std::make_shared<ObstaclePolygon>(m_points, m_direction);
    // The flag is no constructor argument. Setting the field directly avoids the log line of
    // SetBlockedNavMesh.
    copy->m_blockedNavMesh = m_blockedNavMesh;
    return copy;
}

void ObstaclePolygon::Move(const Vec3& position, const Vec3& direction) {
    if (!IsCorrect()) return;
    if (m_merged) return Log::Error("Попытка передвинуть слитое препятствие. Эта функция не рализована");
    if (To2D(position) != To2D(m_center)) {
        for (Vec3& corner : m_points) corner += To3D(To2D(position - m_center), 0);
        m_center = position;
    }
    // The turn must follow the shift, since it places the corners around the updated centre. It
    // starts from the stored offsets and not from the current corners, so rounding errors don't
    // build up over many turns.
    if (To2D(direction) != To2D(m_direction)) {
        m_direction = direction;
        for (std::size_t i = 0; i < m_points.size(); ++i) m_points[i] = m_center + Reframe(m_pointsInStartingPos[i], direction);
    }
}

float ObstaclePolygon::SqrDistance(const IObstacle* other) const {
    if (dynamic_cast<const ObstaclePolygon*>(other)) return SqrDistanceToAny(other->Points());
    Log::Error("Попытка расчитать дистанцию до null препятствия!");
    return kFar;
}

float ObstaclePolygon::SqrDistance(const IMovable* unit) const {
    if (unit) return SqrDistanceToAny(unit->GabaritPoints());
    Log::Error("Попытка расчитать дистанцию до отсутствующего юнита!");
    return kFar;
}

void ObstaclePolygon::SetCorners(std::vector<Vec3> points) {
    m_points = std::move(points);
    m_center = Vec3(0);
    for (const Vec3& corner : m_points) m_center += corner;
    // The centre is the mean of the corners. The list must not be empty, which both callers
    // ensure: the constructor wants three points and ToMerge passes a rectangle.
    m_center /= static_cast<float>(m_points.size());
    m_pointsInStartingPos.clear();
    for (const Vec3& corner : m_points) m_pointsInStartingPos.push_back(Reframe(corner - m_center, m_direction));
}

std::vector<Vec3> ObstaclePolygon::BoundingRectangle(std::span<const Vec3> points) const {
    const Vec3 min = ArrayExtensions::Min(points);
    const Vec3 max = ArrayExtensions::Max(points);
    const float y = m_points.front().y;
    // The sides follow the world axes, whatever the heading. The corners go round in order, as
    // both Check methods take neighbours in the list for the ends of an edge.
    return {{max.x, y, max.z}, {max.x, y, min.z}, {min.x, y, min.z}, {min.x, y, max.z}};
}

// Measures from corner to corner and ignores the edges between them. An empty list on either side
// leaves kFar.
float ObstaclePolygon::SqrDistanceToAny(std::span<const Vec3> points) const {
    float nearest = kFar;
    for (const Vec3& corner : m_points) {
        for (const Vec3& point : points) nearest = std::min(nearest, SqrLength(corner - point));
    }
    return nearest;
}

}  // namespace Orv
