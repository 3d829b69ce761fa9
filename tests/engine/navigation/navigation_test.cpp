/*
 * Checks paths, rays, nearest points and walking agents on a mesh made from box colliders. A
 * NavAgent does not move its owner: it only offers NextPosition, and the test moves the walker
 * there before it runs the next frame.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/register_navigation.h"
#include "engine/physics/register_physics.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

/// A floor of 30 by 30 m with a house of 10 by 4 m in its middle.
struct NavigationTest : Testing::WorldTest {
    NavigationTest() {
        RegisterPhysics(world);
        RegisterNavigation(world);
        Make(R"({"children": [
            {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [30, 1, 30]}}},
            {"position": [0, 2, 0], "components": {"BoxCollider": {"size": [10, 4, 4]}}},
            {"position": [10, 1, 0], "components": {"BoxCollider": {"size": [10, 2, 4], "isTrigger": true}}},
            {"position": [0, 0, -10], "components": {"NavMeshSurface": {}}}]})");
    }

    NavAgent& MakeWalker() {
        return *Make(R"({"position": [1, 0, -6], "components": {"NavAgent": {}}})").GetComponent<NavAgent>();
    }
};

TEST_F(NavigationTest, PathsGoRoundWhatIsSolidAndThroughTriggers) {
    const NavMesh& mesh = *NavMeshSurface::Current();
    const NavPath path = mesh.FindPath({4, 0, -6}, {4, 0, 6});
    ASSERT_EQ(path.status, NavPath::Status::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    // The house ends at x = 5, and from x = 4 the shorter way rounds that end. The turn keeps
    // about 0.6 m off the wall.
    EXPECT_NEAR(path.corners[1].x, 5.6f, 0.4f);

    // The wall's face is at z = -2, and the mesh ends about 0.6 m before it.
    EXPECT_NEAR(mesh.Raycast({0, 0, -6}, {0, 0, 6}).value().z, -2.6f, 0.4f);
    EXPECT_FALSE(mesh.Raycast({10, 0, -6}, {10, 0, 6}));
    EXPECT_EQ(mesh.FindPath({0, 0, -6}, {0, 0, 60}).status, NavPath::Status::Invalid);
}

TEST_F(NavigationTest, RoofsAndClosedRoomsAreNoPartOfTheMesh) {
    const NavMesh& mesh = *NavMeshSurface::Current();
    // The first point is inside the closed house and the second on its roof at 4 m; neither has
    // mesh within 1 m.
    EXPECT_FALSE(mesh.Nearest({0, 0, 0}, 1));
    EXPECT_FALSE(mesh.Nearest({0, 4, 0}, 1));
    EXPECT_NEAR(mesh.Nearest({0, 4, -1}, 20).value().z, -2.6f, 0.4f);
    for (const Vec3& vertex : mesh.Vertices()) EXPECT_LT(vertex.y, 1);
}

TEST_F(NavigationTest, AnAgentLeadsSlowAndFastWalkersRoundTheHouse) {
    for (const float pace : {1.f, 8.f}) {
        NavAgent& agent = MakeWalker();
        SceneObject& walker = agent.Owner();
        ASSERT_TRUE(agent.SetDestination({1, 0, 6}));
        // The way round is about 17 m, or some 1000 frames at 1 m/s, so 1500 leave room for the
        // slow walker.
        for (int frame = 0; frame < 1500 && agent.HasPath(); ++frame) {
            walker.SetPosition(MoveTowards(walker.Position(), agent.NextPosition(), pace / 60));
            // The house grown by 0.2 m on each side, so cutting a corner closely fails too.
            ASSERT_FALSE(Bounds::FromSize({}, {10.4f, 4, 4.4f}).Contains(walker.Position())) << pace;
            RunFrames(1);
        }
        EXPECT_FALSE(agent.HasPath());
        EXPECT_LT(Distance(walker.Position(), {1, 0, 6}), 0.5f) << pace;
    }
}

TEST_F(NavigationTest, AnAgentGivesUpOnAWalkerThatIsHeld) {
    NavAgent& agent = MakeWalker();
    agent.SetDestination({1, 0, 6});
    // Nothing moves the walker here. The agent still hopes after 60 frames but has dropped its
    // path by 150.
    RunFrames(60);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.Owner().Position(), Vec3(1, 0, -6));
    RunFrames(90);
    EXPECT_FALSE(agent.HasPath());
}

}  // namespace
}  // namespace Engine
