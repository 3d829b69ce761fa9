#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Orv {

class IObstacle;

/// What the navigation of bots needs of a vehicle.
class IMovable : public virtual Object {
public:
    virtual int PlayerID() const = 0;
    /// Metres, and degrees, a second.
    virtual float MaxVelocity() const = 0;
    virtual float MaxVelocityRotate() const = 0;
    virtual Vec3 CurrentVelocity() const = 0;
    virtual Vec3 CurrentAngularVelocity() const = 0;
    virtual SceneObject& Transform() const = 0;
    /// Its outline, and the points that its motion pushes ahead of that.
    virtual std::vector<Vec3> GabaritPoints() const = 0;
    virtual std::vector<Vec3> GabaritPointsMove() const = 0;
    virtual IObstacle* Obstacle() const = 0;
    virtual IObstacle* ObstacleOuter() const = 0;
    /// Metres along one of its own axes.
    virtual float Size(const Vec3& axis) const = 0;
};

/// A vehicle that a bot drives. Lengths are metres and angles degrees.
class IBotMovable : public virtual IMovable {
public:
    virtual Vec3 Position() const = 0;
    /// As far ahead as it looks for obstacles.
    virtual Vec3 SeeAhead() const = 0;
    /// The weights of the steering forces, by their names.
    virtual const OrderedMap<std::string, float>& SteeringScalers() const = 0;
    /// Squared: a waypoint this near counts as reached.
    virtual float SqrAchievementPoint() const = 0;
    virtual float SqrSlowingRadius() const = 0;
    virtual float AngleEndRotate() const = 0;
    /// The seek force is whole from this angle off the heading on.
    virtual float AngleSlowingRotate() const = 0;
    virtual int AreaMask() const = 0;
    virtual std::string TypeAgentName() const = 0;
    /// How far a point is looked for on the navigation mesh.
    virtual float RadiusSearchPointOnNavmesh() const = 0;
};

}  // namespace Orv
