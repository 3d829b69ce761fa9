#include "game/combat/buffs/i_buff_controller.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/game_data/weapons/weapon_parameters.h"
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
        // Steady hands adds 6 % to the Warden's damage of 1; his weapon's spread stays the weapon's own.
        EXPECT_TRUE(Me().BuffController()->AllActiveBuffs().Contains(323)) << life;
        EXPECT_NEAR(Me().Settings()[Setting::Damage].Current(), 1.06f, 1e-6f) << life;
        EXPECT_EQ(Me().CurrentWeaponMaxSpread(), Me().CurrentWeapon()->Parameters()[Setting::Spread].Max()) << life;

        RunSeconds(20);
        EXPECT_TRUE(Me().BuffController()->AllActiveBuffs().Contains(323)) << "a permanent buff has no end of its own";
        Me().Death(-1);
        Play("wait 2\nchoose soldier");
    }
}

}  // namespace
}  // namespace Orv
