#pragma once

#include "game/contracts/vehicles/i_movable.h"

namespace Orv {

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
