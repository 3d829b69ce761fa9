/*
 * Plays into a battle and checks that it uses cover stored with the map instead of measuring it.
 * The cover is then measured again on the live physics and navigation mesh and must equal what was
 * stored, so a changed map shows up here. Finally the bots' manager is asked for a hiding place,
 * to prove that it searches the same data.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "game/bots/map/bot_ai_manager.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

/// A battle on each map that holds cover, reached as a player reaches it.
struct BakedCover : Testing::GameTest, testing::WithParamInterface<const char*> {};

TEST_P(BakedCover, IsWhatTheMapMeasuresAndTheBattleMeasuresNothing) {
    Play(GetParam());
    // This has to come before the measuring below, which logs the same line itself.
    EXPECT_THAT(log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("MapPoints count is"))))
        << "the battle measured its cover";
    const auto baked = std::dynamic_pointer_cast<const MapZones>(Get<IPlayerListController>().MapZones());
    ASSERT_TRUE(baked && !baked->Zones().empty());
    auto* surface = Game().GetWorld().FindComponent<NavMeshSurface>();
    const NavMesh* mesh = surface ? surface->Mesh() : nullptr;
    ASSERT_TRUE(mesh);

    // Measures into a copy, because the battle shares the baked zones and holds them as const.
    MapZones measured = *baked;
    measured.CalculateMapZones(Get<Physics>(), mesh->Vertices());
    EXPECT_TRUE(log.TakeErrors("MapPoints count is"));
    EXPECT_TRUE(measured.Measured() == baked->Measured())
        << "the map has changed since its cover was baked; bake it again with "
           "brakmoor-bake cover Maps/DepotCover --stand Maps/Depot --stand Maps/DepotWays";

    const auto zone = std::ranges::find_if(baked->Zones(), [](const auto& zone) { return !zone.mapPoints.empty(); });
    ASSERT_NE(zone, baked->Zones().end());
    const MapPoint& point = zone->mapPoints.front();
    // Compares addresses, not values: an equal copy of the cover would fail.
    EXPECT_EQ(Get<IBotAIManager>().GetPointToHide(point.Ground(), {}), &point) << "the bots search another cover";
}

INSTANTIATE_TEST_SUITE_P(Maps, BakedCover,
                         testing::Values("find battle", "overlay battle_tutorial\nskip to hangar\nserver forgets tutorial\n"
                                                        "find battle\nwait window BattleTutorialTask"),
                         [](const auto& test) { return test.index == 0 ? "Depot" : "Tutorial"; });

}  // namespace
}  // namespace Orv
