/*
 * These tests fire the soldier's weapons at dummies and read the effect from hit points, rounds
 * left, view pitch and weapon slot. The fixture fixes the rifle's damage, so the expected losses
 * can be worked out by hand. Shots are played as mouse input after the view has been aimed at a
 * named hit box, which runs the way from trigger to damage as in the game. Settings such as auto
 * fire and aim assist are switched through the options event. The last test checks a distance
 * table alone, without a world.
 */
#include "game/combat/aiming/aim_point_info.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/input/unit_auto_fire.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

class Shooting : public SoldierTest {
protected:
    /// Every shot of the rifle is worth 20, and its bearer adds 1.
    void SetUp() override {
        SoldierTest::SetUp();
        Me().CurrentWeapon()->Parameters().BaseInfo().Parameters().Set(Setting::Damage, {20, 20, 20});
        // The base values were changed just above; the refresh brings the weapon's working
        // parameters into line with them.
        Me().CurrentWeapon()->Parameters().RefreshParameters({});
    }

    /// The hit points that one shot down the sights takes.
    int Shoot(SoldierController& victim, std::string_view bone) {
        // Fills the victim up first, so that the result is the loss from this one shot and calls
        // can follow each other.
        victim.HPSystem()->SetHitPoints(victim.HPSystem()->MaxHitPoints());
        Me().SetAiming(true);
        // The half second lets the sights come up before the view is pointed at the bone.
        RunSeconds(0.5f);
        AimAt(*this, HitBoxOf(victim, bone));
        Play("mouse Left\n wait 1");
        return victim.HPSystem()->MaxHitPoints() - victim.HPSystem()->HitPoints();
    }

    void Install(int ammunitionId, int slot, int rounds) {
        const auto ammunition = Get<IMainData>().GetConsumableByID(ammunitionId)->GetWorkConsumable();
        ammunition->ChangeAmount(rounds, true);
        Me().CurrentWeapon()->InstalledConsumables().AddBySlot(slot, ammunition);
    }

    void Set(GameSettingsParameter setting, bool isOn) {
        // Goes through the same message that announces a changed setting, so the listeners pick up
        // the new value themselves.
        Get<IOptions>().Event(Message::SettingsChanged, SettingAnnouncement{.setting = setting, .value = isOn}.ToParameters());
    }
    int Rounds() { return Me().CurrentWeapon()->AmountLeft(); }
};

TEST_F(Shooting, AShotCostsByZoneAmmunitionAndAbsorption) {
    SoldierController& enemy = SpawnDummy(*this, At({0, 0, 10}));
    // The hips take the plain 20 + 1 = 21 and the head twice that, 42. The shin takes less, 15.
    EXPECT_EQ(Shoot(enemy, "Head"), 42);
    EXPECT_EQ(Shoot(enemy, "Hips"), 21);
    EXPECT_EQ(Shoot(enemy, "LeftShin"), 15);

    Install(3, 9, 100);
    Play("key X\n wait 2.5");
    EXPECT_EQ(Shoot(enemy, "Head"), 48);
    // With this ammunition the head costs 48. An absorption of 0.25 leaves 48 × 0.75 = 36; one of
    // 1.5 would go below zero and must give 0, not a heal.
    for (const auto [absorption, damage] : {std::pair{0.25f, 36}, {1.5f, 0}}) {
        enemy.Settings().Set(Setting::DefaultDamageAbsorption, Clamper(absorption));
        EXPECT_EQ(Shoot(enemy, "Head"), damage) << absorption;
    }
}

TEST_F(Shooting, ABotHitsThePlayerWithoutSpreadForFourFifths) {
    SoldierController& bot = SpawnDummy(*this, At({0, 0, 60}));
    bot.Settings().Set(Setting::Damage, {5, 5, 5});
    // The hit points are not restored in between. Equal steps of 20 from 120 show that no burst
    // missed, although the bot is 60 away.
    for (const int left : {100, 80, 60}) {
        bot.Fire(ButtonMode::Down);
        RunSeconds(1);
        EXPECT_EQ(Me().HPSystem()->HitPoints(), left);
    }
}

TEST_F(Shooting, ABotSeesWhomItsSightsMeetOnEveryFrame) {
    SoldierController& bot = SpawnDummy(*this, At({0, 0, 20}));
    ASSERT_TRUE(bot.IsBot());
    SceneObject& body = bot.Transform();
    const float facingMe = body.EulerAngles().y;
    for (int frame = 0; frame < 12; ++frame) {
        // The bot faces the player on even frames and a right angle away on odd ones. A target
        // that was looked up less often than once a frame would still be the old one on some of
        // them.
        const bool toMe = frame % 2 == 0;
        body.SetEulerAngles({0, toMe ? facingMe : facingMe + 90, 0});
        RunFrames(1);
        EXPECT_EQ(bot.AimPoint().Target(), toMe ? &Me() : nullptr) << frame;
    }
}

TEST_F(Shooting, WallsAndFriendsStopAShotAndZonesDoNot) {
    SoldierController& enemy = SpawnDummy(*this, At({0, 0, 10}));
    SceneObject& wall = Build(R"({"components": {"BoxCollider": {"size": [4, 6, 0.1]}}})", {0, 0, 5});
    EXPECT_EQ(Shoot(enemy, "Head"), 0);
    wall.SetActive(false);
    // A trigger volume in the line of fire must neither stop the shot nor become the target.
    Build(R"({"layer": "Ignore Raycast", "components": {"BoxCollider": {"size": [4, 6, 1], "isTrigger": true}}})", {0, 0, 3});
    EXPECT_EQ(Shoot(enemy, "Head"), 42);
    EXPECT_EQ(Me().AimPoint().Target(), &enemy);

    // The comrade stands nearer than the enemy, on the same line, and takes no damage himself.
    SoldierController& comrade = SpawnDummy(*this, At({0, 0, 6}), false);
    EXPECT_EQ(Shoot(comrade, "Chest"), 0);
}

TEST_F(Shooting, OnlyTheFirstAimedShotHasNoSpread) {
    SoldierController& enemy = SpawnDummy(*this, At({0, 0, 40}));
    // The current spread starts at 0 and the limits are 40, so a shot that has any spread flies
    // wide at this distance.
    Me().CurrentWeapon()->Parameters().BaseInfo().Parameters().Set(Setting::Spread, {0, 40, 40});
    Me().CurrentWeapon()->Parameters().RefreshParameters({});
    EXPECT_EQ(Shoot(enemy, "Head"), 42);
    AimAt(*this, HitBoxOf(enemy, "Hips"));
    const int before = enemy.HPSystem()->HitPoints();
    Play("mouse Left down\n wait 0.5\n mouse Left up\n wait 1");
    // Several rounds leave the weapon while the button is down, but just one hit on the hips, 21,
    // may arrive: the first.
    EXPECT_EQ(before - enemy.HPSystem()->HitPoints(), 21);
}

TEST_F(Shooting, TheSpreadIsTheWeaponsOwnWhateverTheSoldiersSetHolds) {
    // Gives the soldier's own set values that would be noticed, 0 and 0.5, if the spread were read
    // from there.
    Me().Settings().Set(Setting::Spread, Clamper(0, 0.5f, 0.5f));
    const Clamper& weapons = Me().CurrentWeapon()->Parameters()[Setting::Spread];
    EXPECT_EQ(Me().CurrentWeaponMinSpread(), weapons.Current());
    EXPECT_EQ(Me().CurrentWeaponMaxSpread(), weapons.Max());
}

TEST_F(Shooting, IncendiaryRoundsSetTheVictimAlight) {
    SoldierController& enemy = SpawnDummy(*this, At({0, 0, 3}));
    // With 5000 hit points the victim survives the rounds it takes until it catches fire.
    enemy.Settings().Set(Setting::HP, Clamper(5000));
    Install(2, 9, 100);
    Play("key X\n wait 2.5");
    AimAt(*this, HitBoxOf(enemy, "Hips"));
    Play("mouse Left down");
    EXPECT_TRUE(RunUntil([&] { return enemy.BuffController()->AllActiveBuffs().Contains(310); }, 10));
    // Firing stops and the last rounds get time to land before the hit points are noted. What is
    // lost afterwards comes from the fire.
    Play("mouse Left up\n wait 0.6");
    const int burning = enemy.HPSystem()->HitPoints();
    RunSeconds(2);
    EXPECT_LT(enemy.HPSystem()->HitPoints(), burning);
}

TEST_F(Shooting, RecoilClimbsAndReturnsEvenWithAKnifeInHand) {
    const auto pitch = [&] { return Me().MoveController()->CurrentVerticalAngle(); };
    Play("mouse Left down\n wait 1");
    EXPECT_LT(pitch(), -1.2f);
    // The view has to come back down although the rifle that kicked is no longer in hand. Upward
    // pitch is negative.
    Play("mouse Left up\n key 3\n wait 2");
    EXPECT_NEAR(pitch(), 0, 0.01f);

    // A small turn sideways after the last shot is enough to stop the return, so the view stays
    // raised.
    Play("key 1\n wait 1\n mouse Left down\n wait 1\n mouse Left up\n look 1 0\n wait 1");
    EXPECT_LT(pitch(), -1) << "the player's own turn ends the way back";
}

TEST_F(Shooting, TheSideArmKeysSwapAndABusyWeaponIgnoresThem) {
    // Each row starts from the slot the one before ended in. Pressing 2 again moves on from slot 1
    // to 2, and 3 goes back to 1. In the last two rows the weapon is still being changed or
    // reloaded when the last key comes, so it is ignored.
    const std::pair<const char*, int> presses[] = {{"key 1", 0}, {"key 2", 1},         {"key 2", 2},
                                                   {"key 3", 1}, {"key 1\n key 3", 0}, {"mouse Left\n key R\n key 2", 0}};
    for (const auto& [keys, slot] : presses) {
        Play(keys);
        RunSeconds(1.2f);
        EXPECT_EQ(Me().CurrentWeaponSlot(), slot) << keys;
    }
}

TEST_F(Shooting, AnEmptyMagazineReloadsAndAnEmptyStockChangesAmmunitionAndThenTheWeapon) {
    const auto idling = Record<WeaponIdleAction>(Me());
    // The magazine is full, so the key plays an idle action instead of a reload.
    Play("key R");
    EXPECT_EQ(idling->size(), 1u);

    Me().CurrentWeapon()->CurrentConsumable()->ChangeAmount(32, true);
    Install(3, 9, 4);
    Play("mouse Left down");
    // Of 32 rounds 30 are in the magazine, so it runs to 0, reloads the last 2 and empties again.
    // Then the 4 rounds of the other ammunition follow, and after them the second weapon.
    for (const int rounds : {0, 2, 0, 4, 0}) EXPECT_TRUE(RunUntil([&] { return Rounds() == rounds; }, 4)) << rounds;
    RunSeconds(0.2f);
    EXPECT_EQ(Me().CurrentWeaponSlot(), 1);
}

TEST_F(Shooting, TheKnifeStrikesWithinReachAndCannotAim) {
    SoldierController& enemy = SpawnDummy(*this, At({0, 0, 1.2f}));
    Play("key 3\n wait 1.2\n mouse Right");
    EXPECT_FALSE(Me().Aiming());
    AimAt(*this, HitBoxOf(enemy, "Hips"));
    Play("mouse Left\n wait 1");
    EXPECT_LT(enemy.HPSystem()->HitPoints(), enemy.HPSystem()->MaxHitPoints() - 50);
}

TEST_F(Shooting, AutoFireWaitsOnAnEnemyAndLeavesThePlayersOwnTriggerAlone) {
    Set(GameSettingsParameter::AutoShooting, true);
    // No enemy is in sight here. Auto fire must not take the trigger away from the player, which
    // the recoil shows.
    Play("mouse Left down\n wait 1");
    EXPECT_LT(Me().MoveController()->CurrentVerticalAngle(), -1.2f);
    Play("mouse Left up\n key R\n wait 3");

    // Switched off while the view is brought onto the enemy, so that the wait before firing starts
    // at a known moment.
    Set(GameSettingsParameter::AutoShooting, false);
    AimAt(*this, HitBoxOf(SpawnDummy(*this, At({0, 0, 8})), "Chest"));
    Set(GameSettingsParameter::AutoShooting, true);
    // Nothing has been fired after 0.35 seconds and something has after 0.55, so the delay lies
    // between the two.
    RunSeconds(0.35f);
    EXPECT_EQ(Rounds(), 30);
    RunSeconds(0.2f);
    EXPECT_LT(Rounds(), 30);
    Play("look 400 0\n wait 0.2");
    EXPECT_FALSE(Me().IsFiring());
}

TEST_F(Shooting, TheAimAssistOnlyBendsATurnTowardsItsTarget) {
    SoldierController& enemy = SpawnDummy(*this, At({0, 0, 8}));
    // Starts 3 degrees to one side of the target, feeds 15 small equal turns and returns the
    // change in yaw. Positive means towards the target, and DeltaAngle copes with an angle that is
    // reported as 357.
    const auto turnedBy = [&](float pixels) {
        Me().Transform().SetEulerAngles({0, -3, 0});
        for (int frame = 0; frame < 15; ++frame) Play(fmt::format("look {} 0", pixels));
        RunSeconds(0.1f);
        return DeltaAngle(-3, Me().Transform().EulerAngles().y);
    };
    Set(GameSettingsParameter::AutoAim, false);
    const float unaided = turnedBy(0.5f);
    Set(GameSettingsParameter::AutoAim, true);
    AimAt(*this, HitBoxOf(enemy, "Chest"));
    RunSeconds(1);
    // Without input nothing may turn, towards the target the turn grows by more than 0.2, and away
    // from it the assist changes nothing.
    EXPECT_NEAR(turnedBy(0), 0, 0.01f);
    EXPECT_GT(turnedBy(0.5f), unaided + 0.2f);
    EXPECT_NEAR(turnedBy(-0.5f), -unaided, 0.02f);
}

TEST(AutoFireConfig, TheAcceptedOffsetShrinksWithDistanceUntilAnEntryIsTooSmall) {
    AutoFireConfig config;
    config.acceptDistanceAndOffset = {{1, 0.4f}, {1.5f, 0.2f}, {2, 0.05f}, {2.5f, 0.15f}};
    // An entry holds below its distance: at 0.5 the first gives 0.4, and at exactly 1 the second
    // gives 0.2. At 1.5 the third entry's 0.05 is too small and 0.12 is used. That ends the
    // search, so 2.2 also gives 0.12 although an entry with 0.15 follows.
    const std::pair<float, float> cases[] = {{0.5f, 0.4f}, {1, 0.2f}, {1.5f, 0.12f}, {2.2f, 0.12f}, {10, 0.12f}};
    for (const auto [distance, offset] : cases) EXPECT_EQ(config.GetAcceptOffsetToEnemyByDistance(distance), offset) << distance;
}

}  // namespace
}  // namespace Orv
