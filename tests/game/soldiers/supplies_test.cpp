#include "backend/game_server.h"
#include "backend/server/call.h"
#include "backend/server/router.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

constexpr int kSuppliedSoldier = 1;
/// Field rations, the drill manual and the signal kit, each in its supply slot.
constexpr std::pair<int, int> kSuppliesInSlots[] = {{180, 11}, {181, 12}, {182, 13}};
constexpr float kBeyondARunsNoise = 11.5f;  ///< Metres: a jump is heard from 10, and from 12.5 with the signal kit.

/// A deputy of a clan that has researched field rations and the drill manual to their second level and the signal kit, whose
/// Warden carries all three into battle.
class SoldierSupplies : public SoldierTest {
protected:
    void SetUp() override { Play("skip to hangar\nseed rivals in clan as deputy"); }

    /// The clan's upkeep runs for so many seconds more, or has run out when they are negative.
    void EnterBattle(std::int64_t upkeep) {
        const int clan = Get<IProfile>().Clan()->ID();
        Game().EmbeddedServer()->Requests().Run("", "", [&](Backend::Call& call) {
            call.OpenSession();
            call.Db().Run(
                "UPDATE clans SET state = json_set(state, '$.maintenanceEnds', ?, '$.consumables', json(?)) WHERE id = ?",
                {call.Now() + upkeep, R"({"180": 1, "181": 1, "182": 0})", clan});
        });
        bool isLoaded = false;
        Get<IProfile>().SaveToServer([&](const auto&, bool) { isLoaded = true; });
        ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
        IUnitHangar& warden = *Get<IMainData>().GetUnitHangar(kSuppliedSoldier);
        for (const auto& [id, slot] : kSuppliesInSlots) warden.OnInstallConsumable(slot, id, 1, 0, true);
        m_baseHealth = warden.UnconsumabledSettings()[Setting::HP].Current();
        SoldierTest::SetUp();
    }

    /// From behind, where the sight does not find it.
    bool HearsAJumpFrom(float metres) {
        SoldierController& enemy = SpawnDummy(*this, At({0, 0, -metres}));
        BrokerOf(enemy).Publish(Jumped{});
        RunFrames(2);
        return enemy.IsDetected();
    }

    float m_baseHealth = 0;
};

TEST_F(SoldierSupplies, EachActsAtItsLevelInTheClanWhileTheUpkeepRuns) {
    EnterBattle(3600);
    // Field rations at their second level add a tenth to the health, the drill manual 0.045 to the Warden's damage of 1.
    EXPECT_EQ(Me().HPSystem()->MaxHitPoints(), ToInt(m_baseHealth * 1.1f));
    EXPECT_EQ(Me().HPSystem()->HitPoints(), Me().HPSystem()->MaxHitPoints());
    EXPECT_NEAR(Me().Settings()[Setting::Damage].Current(), 1.045f, 1e-5f);
    EXPECT_TRUE(HearsAJumpFrom(kBeyondARunsNoise));
}

TEST_F(SoldierSupplies, OnceTheUpkeepHasLapsedNoneActsAndTheSoldierRefusesToUseOne) {
    EnterBattle(-60);
    EXPECT_EQ(Me().HPSystem()->MaxHitPoints(), ToInt(m_baseHealth));
    EXPECT_NEAR(Me().Settings()[Setting::Damage].Current(), 1, 1e-5f);
    EXPECT_FALSE(HearsAJumpFrom(kBeyondARunsNoise));
    EXPECT_TRUE(HearsAJumpFrom(9));

    Me().ConsumableUse(180);
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("can't use clan consumable without active maintenance")));
    EXPECT_EQ(Me().HPSystem()->MaxHitPoints(), ToInt(m_baseHealth));
}

}  // namespace
}  // namespace Orv
