#include "game/combat/buffs/i_buff_controller.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/unit/handling_factors.h"
#include "runner/firing_range.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

constexpr int kWarden = 1;
constexpr int kSteadyHands = 170;
constexpr int kPerkSlot = 16;

/// The player's first soldier goes into battle with a perk in its perk slot.
class SpawnBuffs : public GameTest {
protected:
    void SetUp() override {
        Play("skip to hangar");
        Get<IMainData>().GetUnitHangar(kWarden)->OnInstallConsumable(kPerkSlot, kSteadyHands, 1, 0, true);
        Play("enter battle alone");
    }

    SoldierController& Me() { return OwnSoldier(*this); }
};

TEST_F(SpawnBuffs, APerkActsFromTheSpawnOnForTheSoldiersWholeLifeAsItsBuffSays) {
    for (const char* life : {"first", "after a death"}) {
        // Steady hands takes 15 % off every kick of a weapon and 10 % off its spread.
        EXPECT_TRUE(Me().BuffController()->AllActiveBuffs().Contains(323)) << life;
        EXPECT_NEAR(HandlingFactor(Me().Settings(), Setting::VerticalRecoilForce), 0.85f, 1e-6f) << life;
        const float spread = Me().CurrentWeapon()->Parameters()[Setting::Spread].Max();
        EXPECT_NEAR(Me().CurrentWeaponMaxSpread(), spread * 0.9f, 1e-5f) << life;

        RunSeconds(20);
        EXPECT_TRUE(Me().BuffController()->AllActiveBuffs().Contains(323)) << "a permanent buff has no end of its own";
        Me().Death(-1);
        Play("wait 2\nchoose soldier");
    }
}

}  // namespace
}  // namespace Orv
