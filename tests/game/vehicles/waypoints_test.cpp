/*
 * Tests the waypoint graph that routes are found on. Graphs are loaded from short texts, then
 * asked for routes and for the waypoint at a point; texts that do not add up must leave an empty
 * graph and one error. The last test works on pairs of waypoints and checks where their circles
 * cross, seen from above.
 */
#include "game/vehicles/waypoints/path_graph.h"
#include "support/engine_world.h"

namespace Testing {
namespace {

using namespace Orv;

class Waypoints : public WorldTest {
protected:
    // Each call makes a new object, so several graphs can stand in one world. The world owns them;
    // the reference is only borrowed.
    PathGraphOptimized& Graph(std::string_view text) {
        auto& graph = world.CreateObject("Graph").AddComponent<PathGraphOptimized>();
        graph.Load(text);
        return graph;
    }

    // Reduces a route to x, radius and the fixed height flag, which is enough to tell the nodes of
    // these tests apart.
    static std::vector<std::tuple<float, float, bool>> Route(const std::vector<PathGraphNode>& path) {
        std::vector<std::tuple<float, float, bool>> route;
        route.reserve(path.size());
        for (const PathGraphNode& node : path) route.emplace_back(node.position.x, node.radius, node.isFixedY);
        return route;
    }
};

// The first line is the number of waypoints. Each then takes two lines: position and radius, with
// an optional flag, and the number of links followed by their indices. So "2,0,2" links the middle
// one to waypoints 0 and 2.
constexpr auto kLine = "3\n0,0,0,2\n1,1\n10,0,0,2\n2,0,2\n20,0,0,2,True\n1,1\n";

TEST_F(Waypoints, ARouteRunsBackFromTheGoalThroughTheWaypoints) {
    PathGraphOptimized& graph = Graph(kLine);
    std::vector<PathGraphNode> path;
    ASSERT_TRUE(graph.FindPath({0, 0, 0}, {20, 0, 0}, path));
    using Point = std::tuple<float, float, bool>;
    // The goal itself comes first, with radius 0, then the waypoints back towards the start. The
    // one that holds the start is left out.
    EXPECT_THAT(Route(path), testing::ElementsAre(Point{20, 0, false}, Point{20, 2, true}, Point{10, 2, false}));

    path.clear();
    ASSERT_TRUE(graph.FindPath({0.5f, 0, 0}, {1, 0, 0}, path)) << "start and goal in one waypoint";
    EXPECT_EQ(path.size(), 1u);
}

TEST_F(Waypoints, UnlinkedWaypointsHaveNoRoute) {
    PathGraphOptimized& graph = Graph("2\n0,0,0,1\n0\n10,0,0,1\n0\n");
    std::vector<PathGraphNode> path;
    EXPECT_FALSE(graph.FindPath({0, 0, 0}, {10, 0, 0}, path));
    EXPECT_TRUE(path.empty());
}

TEST_F(Waypoints, LookupsPreferTheFirstWaypointThatHoldsThePoint) {
    PathGraphOptimized& graph = Graph("3\n0,0,0,5\n0\n4,0,0,5\n0\n30,0,0,1\n0\n");
    // The point 3 is nearer to the waypoint at 4, but the one at 0 also holds it and comes first.
    EXPECT_EQ(graph.GetCurrentOrNearestNodeIndex({3, 0, 0}), 0);
    EXPECT_EQ(graph.GetNodeIndex({20, 0, 0}), -1);
    // No circle holds 20, so the distance decides: 10 to the last waypoint against 16 to the
    // second.
    EXPECT_EQ(graph.GetCurrentOrNearestNodeIndex({20, 0, 0}), 2);
}

TEST_F(Waypoints, AGraphThatLinksToMissingWaypointsIsRefused) {
    // In turn: a link to index 5 among two waypoints, two links announced but one given, three
    // waypoints announced but one given, and no number at all.
    for (const auto* text : {"2\n0,0,0,1\n1,5\n10,0,0,1\n0\n", "2\n0,0,0,1\n2,1\n10,0,0,1\n0\n", "3\n0,0,0,1\n0\n", "x\n"}) {
        PathGraphOptimized& graph = Graph(text);
        EXPECT_EQ(graph.NodesCount(), 0) << text;
        std::vector<PathGraphNode> path;
        EXPECT_FALSE(graph.FindPath({0, 0, 0}, {10, 0, 0}, path));
        // Empties the list as it counts, so each text answers for its own error.
        EXPECT_EQ(std::exchange(errors, {}).size(), 1u) << text;
    }
}

TEST_F(Waypoints, TwoWaypointsCrossWhereTheirCirclesMeetOnTheGround) {
    const auto node = [this](Vec3 position, float radius) -> PathNode& {
        auto& made = world.CreateObject("node").AddComponent<PathNode>();
        made.position = position;
        made.radius = radius;
        return made;
    };
    const PathNode& centre = node({0, 0, 0}, 5);
    // The other waypoint, and where the circles cross, if they do.
    const std::tuple<Vec3, float, std::optional<std::array<Vec2, 2>>> cases[] = {
        {{8, 40, 0}, 5, std::array{Vec2{4, 3}, Vec2{4, -3}}},                     // its height does not count
        {{0, 0, 8}, 5, std::array{Vec2{-3, 4}, Vec2{3, 4}}},                      // x and z
        {{10, 0, 0}, 5, std::array{Vec2{5, 0}, Vec2{5, 0}}},                      // touching
        {{11, 0, 0}, 5, std::nullopt},                                            // too far apart
        {{4, 0, 0}, 5, std::nullopt},                                             // closer than the smaller radius
        {{3, 0, 0}, 1.5f, std::array{Vec2{5.2916667f, 0}, Vec2{5.2916667f, 0}}},  // inside the other: the chord's foot
        {{0, 0, 0}, 5, std::nullopt},                                             // one centre
    };
    // Two circles of radius 5 that are 8 apart meet 4 along the line and 3 to either side. For
    // radii 5 and 1.5 at distance 3, the foot is (25 - 2.25 + 9) / 6 = 5.2916667; the half chord
    // would be imaginary, so both points fall there.
    for (const auto& [position, radius, expected] : cases) {
        const auto crossing = PathGraph::SearchIntersection(centre, node(position, radius));
        ASSERT_EQ(crossing.has_value(), expected.has_value()) << position.x << "," << position.z;
        if (!expected) continue;
        for (int i = 0; i < 2; ++i) EXPECT_LT(glm::distance((*crossing)[i], (*expected)[i]), 1e-4f) << position.x << " " << i;
    }
}

}  // namespace
}  // namespace Testing
