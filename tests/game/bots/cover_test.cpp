/*
 * Builds a small field with one wall, measures its cover, and checks what is stored, how it
 * survives a file, and which point a bot is given to hide at. The fixture measures four places and
 * hands the resulting zones to the manager, so the tests start from known cover. Further tests
 * feed the loader files that contradict their own grid. The last two cover the influence points
 * and the display grid, and use the field only as ground.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/register_navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/register_physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render.h"
#include "game/bots/map/bot_ai_manager.h"
#include "game/bots/map/influence_map.h"
#include "game/bots/map/influence_points.h"
#include "game/bots/register_bots.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

/// A field of 60 by 60 m with a wall of 4 by 1 m in its middle.
struct CoverTest : Testing::WorldTest {
    // The ground's top lies at y = 0 and the wall fills z from -0.5 to 0.5. The places lie 2 m
    // before and behind it and at two opposite corners, which also set the grid's extent of -25 to
    // 25.
    CoverTest() {
        RegisterPhysics(world);
        RegisterNavigation(world);
        RegisterRender(world);
        RegisterBots(Classes());
        Make(R"({"children": [
            {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}},
            {"position": [0, 1.5, 0], "components": {"BoxCollider": {"size": [4, 3, 1]}}},
            {"position": [0, 0, -10], "components": {"NavMeshSurface": {}}}]})");
        Write("resources/Zones.json", R"({"zoneRowCount": 3, "zoneColumnCount": 3})");
        zones = world.GetResources().Load<MapZones>("Zones");
        const Vec3 places[] = {{-25, 0, -25}, {0, 0, -2.5f}, {0, 0, 2.5f}, {25, 0, 25}};
        zones->CalculateMapZones(world.Get<Physics>(), places);
        manager.SetMapZones(zones);
        // The corner place lies on the grid's far edge, which belongs to no zone.
        EXPECT_THAT(std::exchange(errors, {}),
                    testing::ElementsAre("The STARTED MapPoints count is 4", "The TOTAL StandingPositionMapPoints count is 3",
                                         "The TOTAL SittingPositionMapPoints count is 0"));
    }

    // Returns the ground position rather than the point, so that a test can compare it with the
    // place it was measured from.
    std::optional<Vec3> Hide(Vec3 from, std::vector<Vec3> enemies) {
        const MapPoint* point = manager.GetPointToHide(from, enemies);
        return point ? std::optional(point->Ground()) : std::nullopt;
    }

    std::shared_ptr<MapZones> zones;
    BotAIManager manager;
};

TEST_F(CoverTest, APointKnowsItsObstaclesAndHidesFromAnyOneEnemy) {
    const MapZones::MapZone& middle = zones->ZoneAt({});
    ASSERT_EQ(middle.mapPoints.size(), 2u);
    // The middle of a 3 by 3 grid has index 4, and all the others touch it.
    EXPECT_THAT(middle.neighbourIndexes, testing::ElementsAre(0, 1, 2, 3, 5, 6, 7, 8));
    const MapPoint& south = middle.mapPoints[0];
    // The point at z = -2.5 is 2 m from the wall's near face at -0.5. Entry 45 lies half a ring
    // away, on the open side, where 0 stands for no obstacle found.
    EXPECT_EQ(south.distances[135], 2);
    EXPECT_EQ(south.distances[45], 0);

    // The first enemy stands between the point and the wall, 1.5 m off and so nearer than the
    // obstacle at 2 m. The second is beyond the wall.
    const Vec3 beforeWall{0, 1.5f, -1}, behindWall{0, 0, 20};
    EXPECT_FALSE(IBotAIManager::CheckPointStillSafe(&south, std::vector{beforeWall}));
    // One enemy from whom the point is hidden is enough, even if another sees it.
    EXPECT_TRUE(IBotAIManager::CheckPointStillSafe(&south, std::vector{beforeWall, behindWall}));
    EXPECT_FALSE(IBotAIManager::CheckPointStillSafe(nullptr, {}));
}

TEST_F(CoverTest, MeasuredCoverIsReadBackAsItWasMeasured) {
    Json file = *Json::Parse(R"({"zoneRowCount": 3, "zoneColumnCount": 3})");
    const Json measured = zones->Measured();
    // The measured part holds no row and column counts, so it is merged into a file that does.
    for (const auto& [name, value] : measured.Members()) file[name] = value;
    Write("resources/Measured.json", file.Dump());
    const auto read = world.GetResources().Load<MapZones>("Measured");
    EXPECT_TRUE(read->Measured() == zones->Measured());
    manager.SetMapZones(read);
    EXPECT_EQ(Hide({0, 0, -7}, {{3, 0, -2.5f}}), Vec3(-25, 0, -25));
}

TEST_F(CoverTest, AMeasuredFileThatDoesNotFitItsGridIsRefused) {
    const std::string zone = R"({"neighbourIndexes": [], "mapPoints": []})";
    // Puts the given zones in front of one fixed zone, so the file holds one more than it is
    // passed. The doubled braces are fmt's escape for single ones.
    const auto fileWith = [&](std::string_view zones, std::string_view distances) {
        return fmt::format(R"({{"zoneRowCount": 1, "zoneColumnCount": 2, "bottomLeftCorner": [0, 0, 0],
            "topRightCorner": [2, 0, 1], "zoneWidth": 1, "zoneHeight": 1, "zones": [{}, {{"neighbourIndexes": [0],
            "mapPoints": [{{"position": [1.5, 1.5, 0.5], "forSittingOnly": false, "distances": "{}"}}]}}]}})",
                           zones, distances);
    };
    const std::string ring(360, '0');
    const struct {
        std::string file, reason;
    } cases[] = {
        {fileWith(zone + ", " + zone, ring), "the grid has 2 zones, not 3"},
        {fileWith(R"({"neighbourIndexes": [2], "mapPoints": []})", ring), "a zone's neighbour lies outside the grid"},
        {fileWith(zone, ring.substr(2)), "the distances need 360 hexadecimal digits"},
        {fileWith(zone, "zz" + ring.substr(2)), "the distances hold \"zz\", which is no hexadecimal byte"},
    };
    for (const auto& [file, reason] : cases) {
        Write("resources/Bad.json", file);
        EXPECT_THAT([&] { world.GetResources().Load<MapZones>("Bad"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
        // All cases share one name, so what was loaded under it must be gone before the next file
        // is tried.
        world.GetResources().Clear();
    }
    Write("resources/Fits.json", fileWith(zone, "0f" + ring.substr(2)));
    EXPECT_EQ(world.GetResources().Load<MapZones>("Fits")->Zones().at(1).mapPoints.at(0).distances[0], 15);
}

TEST_F(CoverTest, ABotTakesTheNearestFreePointThatItReachesFirst) {
    EXPECT_EQ(Hide({0, 0, -7}, {}), Vec3(0, 0, -2.5f));
    EXPECT_EQ(Hide({0, 0, -7}, {{0, 0, 20}}), Vec3(0, 0, -2.5f));
    // In a straight line the enemy is 3 m from the near point and about 5.8 m from the one behind
    // the wall, against the bot's 4.5 and 9.5 m. It would reach both first. To the corner the bot
    // has about 31 m and the enemy 36.
    EXPECT_EQ(Hide({0, 0, -7}, {{3, 0, -2.5f}}), Vec3(-25, 0, -25));
    // Busy positions are given at the point's height of 1.5 m, not on the ground. With the near
    // point taken, the one behind the wall is next.
    manager.BusyPositions().push_back({0, 1.5f, -2.5f});
    EXPECT_EQ(Hide({0, 0, -7}, {}), Vec3(0, 0, 2.5f));
    EXPECT_EQ(Hide({-29, 0, -29}, {}), Vec3(-25, 0, -25)) << "outside the grid";
}

TEST_F(CoverTest, EveryInfluencePointIsPutOnTheMeshAndAllButTheLastAreDrawn) {
    const SceneObject& points = Make(R"({"components": {"InfluencePointManager": {}}, "children": [
        {"position": [5, 9, 5], "components": {"InfluencePoint": {}}}, {"position": [50, 0, 0], "components": {"InfluencePoint": {}}},
        {"position": [-5, 0, 5], "components": {"InfluencePoint": {}}}]})");
    const SceneObject& lone = Make(R"({"components": {"InfluencePointManager": {}}, "children": [
        {"position": [3, 0, 3], "components": {"InfluencePoint": {}}}]})");
    RunFrames(1);
    std::set<int> seen;
    // Forty draws make it all but certain that both points that can be drawn turn up.
    for (int draw = 0; draw < 40; ++draw) {
        const Vec3 position = points.GetComponent<InfluencePointManager>()->GetRandomInfluencePoint()->Position();
        EXPECT_NEAR(position.y, 0, 0.3f);
        seen.insert(RoundToInt(position.x));
    }
    // The point at x = 50 lies beyond the field's edge at 30 and is moved to the mesh's border, at
    // about 29.
    EXPECT_THAT(seen, testing::ElementsAre(5, 29)) << "the point off the mesh is put on it, and the last one is never drawn";
    // A manager with a single point still returns it, although it is also the last one.
    EXPECT_EQ(RoundToInt(lone.GetComponent<InfluencePointManager>()->GetRandomInfluencePoint()->Position().x), 3);
}

TEST_F(CoverTest, AnInfluenceGridHasWholeCells) {
    const SceneObject& grid = Make(R"({"children": [{"name": "Corner", "position": [10.5, 0, 4]}], "components": {
        "GridDisplay": {}, "InfluenceMapControl": {"bottomLeft": ".", "upperRight": "Corner", "display": "."}}})");
    // The corner at 10.5 by 4 leaves 10 by 4 whole cells, and two triangles a cell make 80. The
    // half cell is dropped.
    EXPECT_EQ(grid.GetComponent<MeshRenderer>()->mesh->Data().TriangleCount(), 80);
}

}  // namespace
}  // namespace Orv
