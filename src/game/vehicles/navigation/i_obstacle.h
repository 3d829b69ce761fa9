#pragma once

#include <span>

#include "game/foundation/prelude.h"

namespace Orv {

class IBotMovable;
class IMovable;

/// A flat shape on the ground that vehicle bots steer around. A shape that is not sound answers false, null or the largest float.
class IObstacle : public virtual Object {
public:
    using List = std::span<const IObstacle* const>;

    virtual bool BlockedNavMesh() const = 0;
    virtual void SetBlockedNavMesh(bool isBlocked) = 0;
    virtual Vec3 Center() const = 0;
    virtual const std::vector<Vec3>& Points() const = 0;
    virtual Vec3 Direction() const = 0;

    /// Whether the point is inside.
    virtual bool Check(const Vec3& point) const = 0;
    /// Whether the way from the unit to the point that it looks ahead to crosses an edge.
    virtual bool Check(const IBotMovable& unit) const = 0;

    /// A new rectangle around this and the others.
    virtual std::shared_ptr<IObstacle> Combine(const IObstacle* other) const = 0;
    virtual std::shared_ptr<IObstacle> Combine(List others) const = 0;
    /// Becomes that rectangle, which cannot be moved; with `deleteThis`, the one around the others alone.
    virtual bool ToMerge(List others, bool deleteThis) = 0;
    bool ToMerge(const IObstacle* other) { return ToMerge(List(&other, 1), false); }
    virtual std::shared_ptr<IObstacle> Clone() const = 0;
    virtual void Move(const Vec3& position, const Vec3& direction) = 0;

    /// Between corners; edges do not count.
    virtual float SqrDistance(const IObstacle* other) const = 0;
    virtual float SqrDistance(const IMovable* unit) const = 0;
    virtual float SqrDistance(const Vec3& point) const = 0;
};

/// A place where a path meets an obstacle.
struct PotentialCollision {
    Vec3 Point{0};  ///< Metres.
    Handle<IObstacle> Obstacle;
};

}  // namespace Orv
