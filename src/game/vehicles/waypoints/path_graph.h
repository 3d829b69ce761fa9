#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/contracts/vehicles/i_path_graph.h"

namespace Engine {
class Physics;
class Resources;
}  // namespace Engine

namespace Orv {

/// A waypoint graph read from a text resource "Ways/NAME": the node count, then for each node a line "x,y,z,radius[,True]"
/// and a line "k,j1,...,jk" of the nodes it links to. Searches reuse flat arrays made once at loading, on squared distances.
class PathGraphOptimized final : public Component, public IPathGraph {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetGraphName(std::string name);
    /// Reads a graph from its text; false, with a log, for text that does not make a graph.
    bool Load(std::string_view text);
    std::vector<PathGraphNode> GetNodes();
    int NodesCount() const { return m_count; }

    int GetNearestNodeIndex(Vec3 position) const;
    int GetNodeIndex(Vec3 position) const;
    int GetCurrentOrNearestNodeIndex(Vec3 position) const;

    bool FindPath(Vec3 start, Vec3 finish, std::vector<PathGraphNode>& path) override;
    std::optional<PathGraphNode> GetNearestNode(Vec3 position) override;
    std::optional<PathGraphNode> GetNode(Vec3 position) override;
    std::optional<PathGraphNode> GetCurrentOrNearestNode(Vec3 position) override;

private:
    void OnCreated() override;
    void LoadByName();
    void Init(int count);
    void ClearData();
    std::optional<PathGraphNode> NodeAt(int index) const;

    std::string m_graphName;
    Resources* m_resources = nullptr;  ///< Holds the graphs' texts.
    bool m_isInit = false;
    int m_count = 0;
    std::vector<Vec3> m_positions;
    std::vector<float> m_sqrRadiuses;
    std::vector<std::vector<int>> m_links;
    std::vector<PathGraphNode> m_nodes;
    std::vector<float> m_nodeG, m_nodeF;
    std::vector<bool> m_closed, m_open;
    std::vector<int> m_nodeDirect;
    std::vector<int> m_openList;  ///< In the order opened.
};

/// One waypoint of a graph laid out in the scene.
class PathNode final : public Component {
public:
    void Describe(Fields& fields) override;

    int id = 0;
    float radius = 1;          ///< Metres.
    std::vector<int> exclude;  ///< Nodes that it must not link to.
    bool isFixedY = false;
    Vec3 position{0};    ///< Metres; where it was made.
    float g = 0, h = 0;  ///< The cost so far and the estimate to the goal, in metres.
    PathNode* parentNode = nullptr;
    float F() const { return g + h; }
    /// "x,y,z,radius,flag", the line of the text format.
    std::string ToString() const;

private:
    void OnCreated() override;
};

/// A waypoint graph of the `PathNode` objects below it, linked where their spheres overlap.
class PathGraph final : public Component, public IPathGraph {
public:
    void InitLinks();
    /// Sets the nodes that are not fixed this high above the terrain that `physics` finds below them.
    void CalculateNodesHeight(Physics& physics, float height);
    const std::vector<Handle<PathNode>>& Nodes() const { return m_nodes; }
    const std::vector<PathNode*>& Links(int id) const { return m_links.at(id); }
    /// Where the circles of two waypoints cross in the ground plane, as (x, z) pairs. None when they are farther apart than
    /// their radii together, closer than the smaller radius, or when one circle lies inside the other.
    static std::optional<std::array<Vec2, 2>> SearchIntersection(const PathNode& nodeA, const PathNode& nodeB);

    bool FindPath(Vec3 start, Vec3 finish, std::vector<PathGraphNode>& path) override;
    std::optional<PathGraphNode> GetNearestNode(Vec3 position) override;
    std::optional<PathGraphNode> GetNode(Vec3 position) override;
    std::optional<PathGraphNode> GetCurrentOrNearestNode(Vec3 position) override;

private:
    void OnFirstFrame() override;
    PathNode* Nearest(Vec3 position) const;
    PathNode* Holding(Vec3 position) const;
    static PathGraphNode AsRoute(const PathNode& node) { return {node.position, node.radius, false}; }

    std::vector<Handle<PathNode>> m_nodes;
    std::vector<std::vector<PathNode*>> m_links;
};

}  // namespace Orv
