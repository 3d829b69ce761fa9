/*
 * Sets off one explosive drone among soldiers and a vehicle, and compares what each of them has
 * lost. The units are spawned and given a second to settle before their losses are noted, so the
 * final figures are the blast's alone. The drone is laid by a scripted step, moved to a known
 * place and exploded by hand, which leaves its flight and its fuse out of the result.
 */
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/mechs/mechs.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/effects/pools/poolable_effect.h"
#include "game/vehicles/tank_controller_bk.h"
#include "runner/steps.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

constexpr int kSuicideDrone = 213;
constexpr int kTank = 100;  ///< The vehicles' catalogue unit.

class SuicideDrone : public SoldierTest {
protected:
    static int Lost(const IUnitBehaviour& unit) { return unit.HPSystem()->MaxHitPoints() - unit.HPSystem()->HitPoints(); }

    /// A room's vehicle with all its hit points, on the floor.
    TankControllerBK& SpawnTank(Vec3 place) {
        // A copy of the player's own data, so the changes below leave the player alone. A
        // different player id keeps the two apart.
        UnitData data = Me().Data();
        data.playerId = 977;
        data.unitId = kTank;
        data.unitBattle = Get<IMainData>().GetUnitBattle(kTank);
        data.maxArmor = 1500;
        SceneObject* made =
            Rooms().Objects().Instantiate("Vehicles/Tank", At(place), Euler(0, 0, 0), ViewOwner::Room, {Box(data)});
        Require(made != nullptr, "the vehicle is not made");
        return *made->GetComponent<TankControllerBK>();
    }

    int EffectsPlayingNear(Vec3 point) {
        return static_cast<int>(
            std::ranges::count_if(Game().GetWorld().FindComponents<PoolableEffect>(), [&](const auto& effect) {
                // The search can also find effects that are switched off, and those are not
                // playing.
                return effect->Owner().IsActiveInHierarchy() && Distance(effect->Owner().Position(), point) < 1;
            }));
    }
};

TEST_F(SuicideDrone, ItsBlastHurtsEverySoldierInItsRadiusOnceAndAlikeButNoVehicle) {
    // The thrower's half makes the drone's 120 a blast of 60 at every distance.
    Me().Settings().Set(Setting::Damage, Clamper(0.5f, 0.5f, 0.5f));
    SoldierController& enemy = SpawnDummy(*this, At({2, 0, 3}));
    SoldierController& ally = SpawnDummy(*this, At({-2, 0, 3}), false);
    SoldierController& far = SpawnDummy(*this, At({0, 0, 12}));
    TankControllerBK& tank = SpawnTank({0, 0.05f, 8.5f});
    RunSeconds(1);
    const std::vector<const IUnitBehaviour*> everyone{&Me(), &enemy, &ally, &far, &tank};
    const auto lostByEach = [&] {
        std::vector<int> each;
        each.reserve(everyone.size());
        for (const IUnitBehaviour* unit : everyone) each.push_back(Lost(*unit));
        return each;
    };
    const std::vector<int> before = lostByEach();

    Play(fmt::format("lay me {}", kSuicideDrone));
    const auto drones = Game().GetWorld().FindComponents<ExplosiveDrone>();
    ASSERT_EQ(drones.size(), 1U);
    ExplosiveDrone& drone = *drones.front();
    ASSERT_EQ(drone.ExplosionDamage(), Clamper(60, 60, 60));
    // The enemy and the ally are both about 2.2 m away, the tank about 5.6 m and the far soldier
    // about 9.1 m.
    const Vec3 burst = At({0, 1, 3});
    drone.Owner().SetPosition(burst);
    drone.Explode();
    RunSeconds(0.2f);
    EXPECT_EQ(EffectsPlayingNear(burst), 0) << "it is heard, not seen";
    // A second hit on the same soldier within this time would show as 120 instead of 60.
    RunSeconds(1);

    std::vector<int> lost = lostByEach();
    for (std::size_t i = 0; i < lost.size(); ++i) lost[i] -= before[i];
    EXPECT_EQ(lost, (std::vector{60, 60, 60, 0, 0})) << "the owner, an enemy and a friend alike, one outside and a vehicle not";
}

}  // namespace
}  // namespace Orv
