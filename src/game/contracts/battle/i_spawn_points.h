#pragma once

#include "game/foundation/bus/sender.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Orv {

/// Where the teams' units appear.
class ISpawnPoints : public virtual ISender, public virtual ISubscriber {
public:
    /// By team.
    virtual const std::vector<std::vector<Handle<SceneObject>>>& Points() = 0;
    /// A point that is free and that nobody has reserved, where there is one.
    virtual int GetRandomIndex(int teamId, int playerId, bool reserve) = 0;
    virtual SceneObject& GetRandomPoint(int teamId, int playerId) = 0;
    /// A random point for an index that the team lacks.
    virtual SceneObject& GetPoint(int teamId, int playerId, int index) = 0;
    /// The target's position, at the height at which the unit's colliders just clear the terrain.
    virtual Vec3 GetCorrectPosition(SceneObject& unit, const SceneObject* target) const = 0;
};

}  // namespace Orv
