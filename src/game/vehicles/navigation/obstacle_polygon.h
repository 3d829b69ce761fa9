#pragma once

#include "game/vehicles/navigation/i_obstacle.h"

namespace Orv {

/// An obstacle given by its corners, of which it needs three to be sound.
class ObstaclePolygon final : public virtual IObstacle {
public:
    /// `direction` is the heading that the corners belong to.
    ObstaclePolygon(std::vector<Vec3> points, const Vec3& direction);

    bool BlockedNavMesh() const override { return m_blockedNavMesh; }
    void SetBlockedNavMesh(bool isBlocked) override;
    Vec3 Center() const override { return m_center; }
    const std::vector<Vec3>& Points() const override { return m_points; }
    Vec3 Direction() const override { return m_direction; }

    bool Check(const Vec3& point) const override;
    bool Check(const IBotMovable& unit) const override;

    std::shared_ptr<IObstacle> Combine(const IObstacle* other) const override;
    std::shared_ptr<IObstacle> Combine(List others) const override;
    using IObstacle::ToMerge;
    bool ToMerge(List others, bool deleteThis) override;
    std::shared_ptr<IObstacle> Clone() const override;
    void Move(const Vec3& position, const Vec3& direction) override;

    float SqrDistance(const IObstacle* other) const override;
    float SqrDistance(const IMovable* unit) const override;
    float SqrDistance(const Vec3& point) const override { return SqrDistanceToAny(std::span(&point, 1)); }

private:
    bool IsCorrect() const { return !m_points.empty(); }
    void SetCorners(std::vector<Vec3> points);
    std::vector<Vec3> BoundingRectangle(std::span<const Vec3> points) const;
    float SqrDistanceToAny(std::span<const Vec3> points) const;

    std::vector<Vec3> m_points;
    std::vector<Vec3> m_pointsInStartingPos;  ///< From the centre, in the frame of the heading.
    Vec3 m_center{0};
    Vec3 m_direction;  ///< A unit vector.
    bool m_blockedNavMesh = false;
    bool m_merged = false;
};

}  // namespace Orv
