#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace Orv {

/// One waypoint of a route: a sphere that the route passes through.
struct PathGraphNode {
    Vec3 position{0};  ///< Metres.
    float radius = 0;  ///< Metres.
    bool isFixedY = false;
};

/// A graph of waypoints that a flying mech follows. It sits on the scene object tagged "Graph Map".
class IPathGraph : public virtual Object {
public:
    /// Appends the route backwards: the goal point first, the first waypoint after the start last. False when there is none;
    /// the list may then hold part of a chain.
    virtual bool FindPath(Vec3 start, Vec3 finish, std::vector<PathGraphNode>& path) = 0;
    /// False for a graph without nodes.
    virtual std::optional<PathGraphNode> GetNearestNode(Vec3 position) = 0;
    virtual std::optional<PathGraphNode> GetNode(Vec3 position) = 0;
    virtual std::optional<PathGraphNode> GetCurrentOrNearestNode(Vec3 position) = 0;
};

}  // namespace Orv
