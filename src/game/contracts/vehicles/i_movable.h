#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Orv {

class IObstacle;

/// What the navigation of bots needs of a vehicle, and what a device laid beside one needs of its outline.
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

}  // namespace Orv
