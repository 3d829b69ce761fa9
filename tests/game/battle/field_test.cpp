/*
 * Checks what happens on the field during a battle: capturing bases, outlines on flags, the grid
 * at the map's edge, detection of enemies, kill notices and spawn points. A test starts a duel,
 * moves soldiers or sends events, lets game time run, and then reads the state of the service
 * concerned. The running times are chosen to fall just before or just after a limit, so changing
 * one usually means recalculating those around it. In these tests team 0 is the player's and team
 * 1 the guest's.
 */
#include "engine/render/mesh_renderer.h"
#include "game/battle/bases/team_base.h"
#include "game/battle/map/map.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_spawn_points.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/battle/killstreak.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/effects/outline/outline.h"
#include "game/ui_framework/core/kel_manager.h"
#include "support/battle_fixture.h"
#include "support/screens_fixture.h"

namespace Orv {
namespace {

using FieldTest = Testing::BattleTest;
using testing::ElementsAre;

TEST_F(FieldTest, AnUnbrokenStayCapturesTheEnemysBaseWithoutEndingTheBattle) {
    // Has to be set before the duel starts. The stays below are measured against these 4 seconds.
    IGameData::Options().baseCaptureTime = 4;
    Testing::Guest& guest = StartDuel();
    auto& bases = Get<IBaseDispatcher>();
    const auto own = bases.TeamBases().at(0).As<TeamBase>();
    const auto enemy = bases.TeamBases().at(1).As<TeamBase>();
    SceneObject& soldier = Battle().CurrentUnit()->Transform();

    soldier.SetPosition(own->Position() + kRight);
    // Five seconds would be enough for a capture, so an idle base shows that one's own cannot be
    // captured.
    RunSeconds(5);
    EXPECT_EQ(own->State(), CaptureState::Idle);

    soldier.SetPosition(enemy->Position() + kRight);
    RunSeconds(3);
    EXPECT_EQ(enemy->State(), CaptureState::Capturing);
    // The hit is sent by the guest's side and names the player as victim, so it reaches the game
    // as another player's message would.
    guest.Send(EventId::ShellHit,
               ToPayload(ShellHitEvent{.hit = ShellHitInfo{.victimId = Me(), .attackerId = guest.ID(), .damage = 5}}));
    // The soldier has now stood here for 6 seconds, but for no more than 3 since the hit, which is
    // short of the 4 required.
    RunSeconds(3);
    EXPECT_FALSE(bases.CaptureDone()) << "a hit starts the time anew";

    // That makes 4.5 seconds since the hit, so the capture completes. The player's own base
    // becomes blocked, and the battle goes on.
    RunSeconds(1.5f);
    EXPECT_TRUE(bases.CaptureDone());
    EXPECT_EQ(std::pair(own->State(), enemy->State()), std::pair(CaptureState::Blocked, CaptureState::Captured));
    EXPECT_FALSE(Get<IMainData>().State().battleEnded);
}

TEST_F(FieldTest, BothFlagsStandOutThroughWallsInOneLookWhateverTheSide) {
    StartDuel();
    RunSeconds(1);
    std::vector<std::shared_ptr<OutlinerSO>> looks;
    for (const auto& base : Get<IBaseDispatcher>().TeamBases()) {
        const auto* outline = base.As<TeamBase>()->Owner().Find("Flag")->GetComponent<Outline>();
        // Asserted, not merely expected, because the next line dereferences the outline.
        ASSERT_TRUE(outline && outline->IsEnabled());
        looks.push_back(outline->Outliner());
    }
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_TRUE(looks[0] && looks[0]->isValid() && looks[0]->outlineMode() == OutlineMode::OutlineAndSilhouette);
    // Compares the pointers, so both flags must share one and the same outliner; two with equal
    // settings would fail.
    EXPECT_EQ(looks[0], looks[1]) << "a flag tells no side by its outline";
}

TEST_F(FieldTest, TheEdgeGridFadesInForEverySoldierOfThePlayerNotOnlyTheFirst) {
    StartDuel();
    const Vec3 centre = Battle().CurrentUnit()->Transform().Position();
    // Its extents give a clear circle of 0.7 * 20 * 20 square metres, with the grid whole at twice that.
    SceneObject& bounds =
        Instantiate(*Template::Parse(R"({"components": {"BoxCollider": {"size": [88, 30, 104], "isTrigger": true},
                                                   "Map": {"mapCenter": ".", "mapCollider": ".", "outlineGrid": "Grid"}},
                                    "children": [{"name": "Grid", "components": {"MeshRenderer": {"mesh": {"box": [200, 1, 100]}}}}]})"),
                    {centre, Euler(0, 0, 0)});
    // The grid is looked up once and belongs to the map, so this reference remains good while
    // soldiers die and are replaced.
    const auto& grid = *bounds.Find("Grid")->GetComponent<MeshRenderer>();
    // Asks for the current unit on each call, so it moves whichever soldier the player has now.
    // The half second gives the map time to notice the new distance.
    const auto standAt = [&](float metres) {
        Battle().CurrentUnit()->Transform().SetPosition(centre + metres * kRight);
        RunSeconds(0.5f);
        return grid.IsEnabled();
    };
    // Each round kills the soldier and picks another through the window, so neither round is run
    // with the first one.
    for (int life = 0; life < 2; ++life) {
        Kill(Me(), Me());
        Play("wait window UnitSelection\n click Choose\n wait no window UnitSelection\n wait 1");
        EXPECT_FALSE(standAt(0)) << life;
        // 30 metres squared is 900, beyond the 560 at which the grid is whole. At the centre the
        // distance is 0, below the 280 where it begins to show.
        EXPECT_TRUE(standAt(30)) << life;
    }
}

TEST_F(FieldTest, AnEnemyIsShownUntilItsLastViewerFalls) {
    Testing::Guest& guest = StartDuel();
    auto& teams = Get<ITeamManager>();
    IUnitBehaviour* enemy = Battle().GetUnitByPlayerID(guest.ID());
    IUnitBehaviour* me = Battle().CurrentUnit();
    // Subscribed before the first detection, so that the count of added indicators is complete.
    teams.AddSubscriber(heard);
    ASSERT_FALSE(enemy->IsDetected());

    // The same viewer reports the same enemy twice, and a single indicator must result. The
    // enemy's sight of the player, sent next, must add none either.
    for (int time = 0; time < 2; ++time) teams.UnitDetected(enemy, me, IndicationReason::Listened);
    teams.UnitDetected(me, enemy, IndicationReason::Aimed);
    EXPECT_TRUE(enemy->IsDetected());
    ASSERT_EQ(heard.Of(Message::AddIndicator).size(), 1);

    // The player was the sole viewer, so this death must hide the enemy and remove the very
    // indicator that was shown.
    Kill(Me(), guest.ID());
    EXPECT_FALSE(enemy->IsDetected());
    const Parameters lost = heard.Of(Message::RemoveIndicator).at(0);
    EXPECT_EQ(lost.Get<IUnitIndicator>(), enemy->Indicator());
    EXPECT_THAT(lost.Get<std::vector<KelWindow>>(), ElementsAre(KelWindow::BattleMiniMap, KelWindow::BattleIndicators));
}

TEST_F(FieldTest, NotableKillsAreShownOneAtATimeForAsLongAsTheSoldierLives) {
    const int enemy = StartDuel(3).ID();
    Testing::Overheard screens;
    KelManager::AddSubscriber(screens);
    // A reference, so notices that arrive later are seen through it.
    const auto& notices = screens.events[KelEvent::KillstreakDone];

    // A knife to the head earns several notices with one kill, which is what fills the queue.
    const ShellHitInfo stab{
        .victimId = enemy, .attackerId = Me(), .shellType = ShellType::Knife, .hitDamageZone = CritZoneType::Head};
    Dispatcher::Send(EventId::UnitKilled, ShellHitEvent{.hit = stab});
    // After 1.9 seconds the first notice still stands alone; by 2.4 seconds the second has
    // followed.
    RunSeconds(1.9f);
    EXPECT_EQ(notices.size(), 1);
    RunSeconds(0.5f);
    Kill(Me(), Me());
    // Long enough for further notices to appear. The total must stay at 2, because the player's
    // death drops those still waiting.
    RunSeconds(5);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[1].Get<Killstreak>().name, KillstreaksNames::Sniper);
}

TEST_F(FieldTest, SpawnPointsAreHandedOutOnceAndNeverUnderASoldier) {
    Testing::Guest& guest = StartDuel();
    auto& points = Get<ISpawnPoints>();
    RunSeconds(10.5f);
    const Vec3 standing = Battle().GetUnitByPlayerID(guest.ID())->Transform().Position();

    std::set<int> reserved;
    const int count = static_cast<int>(points.Points()[1].size());
    // Starts at 1 and so reserves one point fewer than the team has, leaving out the one taken up
    // by the guest's soldier. With 6 points, 5 would be handed out.
    for (int player = 1; player < count; ++player) {
        const int index = points.GetRandomIndex(1, 100 + player, true);
        EXPECT_TRUE(reserved.insert(index).second);
        EXPECT_GT(Distance(points.GetPoint(1, player, index).Position(), standing), 4);
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    // With the others reserved and the last one occupied, this request must fail and log an error.
    points.GetRandomIndex(1, 99, true);
    EXPECT_TRUE(log.TakeErrors("There are no free points for team 1"));
    // The index lies one past the last of team 1's points. The place returned must still be within
    // the parent of team 0's points.
    EXPECT_TRUE(points.GetPoint(0, 99, count).IsInside(*points.Points()[0][0]->Parent()));
}

}  // namespace
}  // namespace Orv
