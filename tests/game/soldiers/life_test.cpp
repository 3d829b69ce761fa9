/*
 * These tests follow a soldier through damage, death, buffs, noise, loading and network copies in
 * a running battle. Most of them spawn dummies at fixed places, cause something by a dispatcher
 * event, a signal on a soldier's broker or a remote call, let game time pass and then read the
 * soldier, the camera or the ragdolls. Times are chosen just before and just after a limit, so the
 * order and length of the waits are part of what is tested. One test replaces the effects service
 * by a double that holds requests back, so that it can decide the order in which they are
 * answered.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/rooms/network_view.h"
#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/combat/throwables/throwable_hit.h"
#include "game/combat/weapons/modular_weapon.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/effects/pools/poolable_effect.h"
#include "game/foundation/events/dispatcher.h"
#include "game/soldiers/animation/soldier_model_controller.h"
#include "game/soldiers/animation/third_look_animator_controller.h"
#include "game/soldiers/assets/soldier_preloader.h"
#include "game/soldiers/assets/soldier_visual_effects_system.h"
#include "game/soldiers/camera/soldier_camera_behaviour.h"
#include "game/soldiers/sync/network_sync.h"
#include "game/soldiers/unit/soldier_ragdoll_controller.h"
#include "game/soldiers/unit/unit_ragdoll_system.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// Hands effects out only when it is told to.
class SlowEffects final : public SenderBase, public SubscriberBase, public IEffects {
public:
    // Keeps the callback instead of calling it. Its place in the list is the number that Deliver
    // takes later, which lets a test answer requests in another order than they were made.
    void Play(int, SceneObject&, OnPlaced onPlaced) override { waiting.push_back(std::move(onPlaced)); }
    bool ReturnToPool(int, PoolableEffect* instance) override {
        returned.push_back(instance->Owner().Name());
        return true;
    }
    // Answers one request with a new object that carries a PoolableEffect, since ReturnToPool is
    // handed that component and notes its owner's name. A request number that was never made
    // throws from at().
    void Deliver(std::size_t request, std::string name) {
        waiting.at(request)(&World::Current().CreateObject(std::move(name)).AddComponent<PoolableEffect>().Owner());
    }

    std::vector<OnPlaced> waiting;
    std::vector<std::string> returned;

private:
    // The remaining calls of the interface do nothing here; a request made through one of them
    // would not appear in the waiting list.
    void Play(int, const Vec3&, const Quat&, OnPlaced) override {}
    void Play(HitType, std::string_view, const Vec3&, const Vec3&, OnPlaced) override {}
    void Play(HitType, const RaycastHit&, OnPlaced) override {}
    std::optional<EffectTiming> GetMainModule(int) const override { return std::nullopt; }
    void Prepare() override {}
    void PrepareEffectAsync(int, int, SceneObject&) override {}
    void RemoveAllEffects() override {}
    FXLocation Location() const override { return FXLocation::Common; }
};

class SoldierLife : public SoldierTest {
protected:
    // Sends the hit as the global event that a shell would cause, without a weapon, a trajectory
    // or a hit zone. The attacker is named by player id, and the tests use -1 for nobody.
    static void Hit(const IUnitBehaviour& victim, int attackerId, int damage) {
        Dispatcher::Send(
            EventId::ShellHit,
            ShellHitEvent{.hit = ShellHitInfo{.victimId = victim.PlayerID(), .attackerId = attackerId, .damage = damage}});
    }
    // The cast is to a reference, so a main camera of another type throws instead of giving null.
    SoldierCameraBehaviour& View() { return dynamic_cast<SoldierCameraBehaviour&>(Get<IMainCamera>()); }
    static auto Ragdolls() { return World::Current().FindComponents<SoldierRagdollController>(); }
    // Makes a buff without a creator; tests that need one call the factory themselves.
    SharedBuff Buff(int id) { return Get<BuffFactory>().CreateBuff(nullptr, id, 0); }
};

TEST_F(SoldierLife, ASoldierLivesOnOnePointAndThenFallsAsARagdollForAWhile) {
    // A handle, not a reference, because the soldier is removed during the test and the handle
    // then turns false.
    const Handle enemy = SpawnDummy(*this, At({0, 0, 5}));
    // Two strikes of 500 without an attacker must cost nothing. The next hit proves it: it takes
    // the maximum less 1 and leaves exactly 1 hit point.
    Hit(*enemy, -1, 500);
    Dispatcher::Send(
        EventId::ThrowableHit,
        ThrowableHit{.victimId = enemy->PlayerID(), .damage = 500, .attackerId = -1, .type = ThrowableType::HEGrenade});
    Hit(*enemy, Me().PlayerID(), enemy->HPSystem()->MaxHitPoints() - 1);
    EXPECT_EQ(enemy->HPSystem()->HitPoints(), 1);
    EXPECT_TRUE(Ragdolls().empty());

    Hit(*enemy, Me().PlayerID(), 1);
    ASSERT_EQ(Ragdolls().size(), 1u);
    const SceneObject& head = *Ragdolls()[0]->Owner().FindDescendant("Head");
    // The ragdoll has to start in the pose of the living soldier, with the head about 1.5 above
    // the spot where he stood.
    EXPECT_LT(Distance(head.Position(), At({0, 1.5f, 5})), 0.25f);
    const auto bodies = Ragdolls()[0]->Owner().GetComponentsInChildren<RigidBody>();
    // Counts the bodies that are asleep: 0 while the ragdoll falls, and all of them once it lies
    // still.
    const auto settled = [&] { return std::ranges::count_if(bodies, [](const auto& body) { return !body->IsAwake(); }); };
    RunSeconds(0.3f);
    EXPECT_EQ(settled(), 0) << "a falling body is not put to sleep";
    // Completes 4 seconds since the death. By then the soldier is gone but his ragdoll still lies
    // there, with the head between 0 and 0.5 above the ground.
    RunSeconds(3.7f);
    EXPECT_FALSE(enemy);
    EXPECT_NEAR(head.Position().y, At({}).y + 0.25f, 0.25f);
    EXPECT_EQ(settled(), std::ssize(bodies)) << "one that lies still no longer costs the simulation anything";
    // At 11 seconds after the death the ragdoll has been removed as well.
    RunSeconds(7);
    EXPECT_TRUE(Ragdolls().empty());
}

// Out of the camera's view a body is set down sooner, but only once it lies: turning round must not show it hanging mid-fall.
TEST_F(SoldierLife, ABodyBehindTheCameraIsSetDownOnlyOnceItLies) {
    // The negative z puts the enemy behind the player, where the other dummies with a positive z
    // stand in front of him.
    const Handle enemy = SpawnDummy(*this, At({0, 0, -5}));
    Hit(*enemy, Me().PlayerID(), enemy->HPSystem()->MaxHitPoints());
    ASSERT_EQ(Ragdolls().size(), 1u);
    const SceneObject& head = *Ragdolls()[0]->Owner().FindDescendant("Head");
    const auto bodies = Ragdolls()[0]->Owner().GetComponentsInChildren<RigidBody>();
    RunSeconds(0.3f);
    EXPECT_TRUE(std::ranges::any_of(bodies, &RigidBody::IsAwake)) << "a falling body is not put to sleep";
    // The exact moment is left open within 4 seconds. The height of the head, read right after the
    // last body fell asleep, shows whether that came too early.
    EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(bodies, &RigidBody::IsAwake); }, 4));
    EXPECT_NEAR(head.Position().y, At({}).y + 0.25f, 0.25f) << "it was set down before it lay on the ground";
}

TEST_F(SoldierLife, ADeathBeforeTheRagdollHasLoadedLeavesNoneAndAnObserverIsReplaced) {
    SoldierController& first = SpawnDummy(*this, At({0, 0, 5}));
    SoldierController& second = SpawnDummy(*this, At({3, 0, 5}));
    // A second ragdoll system beside the game's own. Its load has only been started when the first
    // soldier dies, so it has nothing to show for him yet.
    UnitRagdollSystem extra;
    extra.InitializeAsync(1);
    extra.AddUnitObserver(first);
    first.Death(-1);
    EXPECT_EQ(Ragdolls().size(), 1u) << "only the dummy's own";

    RunSeconds(0.5f);
    extra.AddUnitObserver(second);
    // Registering the same unit again must replace the first observer. The total is then the first
    // dummy's own ragdoll, the second's own and one from this system, which makes 3; a doubled
    // observer would give 4.
    extra.AddUnitObserver(second);
    second.Death(-1);
    EXPECT_EQ(Ragdolls().size(), 3u);
}

TEST_F(SoldierLife, TheCameraShowsTheKillerAndThenLetsGoOfEverybody) {
    SoldierController& killer = SpawnDummy(*this, At({0, 0, 20}));
    Hit(Me(), killer.PlayerID(), 500);
    // Right after the death the camera has no state. It moves to the killer only after a pause,
    // which has passed at 1.1 seconds.
    EXPECT_EQ(View().CurrentState(), SoldierCameraState::State::None);
    RunSeconds(1.1f);
    EXPECT_EQ(View().CurrentState(), SoldierCameraState::State::ThirdLook);
    EXPECT_LT(Distance(View().CameraTransform().Position(), killer.Transform().Position()), 5);

    // The test subscribes the camera to the killer by itself. If the camera unsubscribed from the
    // unit it is showing, this entry would vanish and the last check would fail.
    killer.AddSubscriber(View());

    RunSeconds(3.1f);
    EXPECT_FALSE(View().CurrentTarget());
    EXPECT_TRUE(killer.Subscribers().Contains(View())) << "the camera leaves the unit that it joined, not the killer";
}

TEST_F(SoldierLife, AnAllyStaysAnAllyWhileThePlayerIsDead) {
    // The last argument makes this dummy an ally; without it the dummy is an enemy. Both must keep
    // their side although the player they are compared with is dead.
    const SoldierController& ally = SpawnDummy(*this, At({5, 0, 20}), false);
    const SoldierController& killer = SpawnDummy(*this, At({0, 0, 20}));
    Hit(Me(), killer.PlayerID(), 500);
    RunSeconds(1);
    EXPECT_TRUE(ally.IsMainsFriend());
    EXPECT_FALSE(killer.IsMainsFriend());
}

TEST_F(SoldierLife, AHealWithoutACreatorStopsAtTheMaximumAndAnUnknownConsumableOnlyWarns) {
    Me().HPSystem()->SetHitPoints(100);
    // The heal names no creator, which must not disturb it. 100 + 50 would be 150, and the result
    // stops at the maximum of 120.
    BrokerOf(Me()).Publish(HealSignal{nullptr, 50});
    EXPECT_EQ(Me().Settings()[Setting::HP], Clamper(120));

    Me().ConsumableUse(4711);
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("UserConsumable with id 4711 not found!")));
    EXPECT_EQ(Me().GetWorkConsumable(4711), nullptr);
}

TEST_F(SoldierLife, OthersGetNeitherThePlayersConsumablesNorItsAmmunition) {
    IMainData& catalogue = Get<IMainData>();
    // The consumable is installed before the dummy is spawned, so it is already there when the
    // soldier is set up and must still not show up in his list.
    catalogue.GetUnitBattle(2)->InstalledConsumables().AddBySlot(22, catalogue.GetConsumableByID(51)->GetWorkConsumable());
    SoldierController& other = SpawnDummy(*this, At({0, 0, 5}));
    EXPECT_TRUE(other.InstalledBattleConsumables().GetList().empty());
    // The dummy shoots from a stock of 999 instead of the player's ammunition, and the player's
    // own consumable names the player as its owner.
    EXPECT_EQ(other.CurrentWeapon()->CurrentConsumable()->Amount().Whole(), 999);
    EXPECT_EQ(Me().CurrentWeapon()->CurrentConsumable()->Owner(), &Me());
}

TEST_F(SoldierLife, TheSpawnProtectionGlowsOnItsBearerAloneAndTurnsAllDamageAway) {
    SoldierController& other = SpawnDummy(*this, At({0, 0, 5}));
    // Reads the glow from the first material of the third-person model, where the value 1 of this
    // property means that it is on.
    const auto glows = [](const IUnitBehaviour& unit) {
        return unit.ModelController()->ThirdLookModel().GetMaterials()[0]->GetFloat("_BuffOFF") == 1;
    };
    other.BuffController()->AddBuff(Buff(302));
    Hit(other, Me().PlayerID(), 500);
    EXPECT_FALSE(other.IsDead());
    EXPECT_TRUE(glows(other));
    EXPECT_FALSE(glows(Me()));
    // The protection lasts less than 3.1 seconds, and the glow has to end with it.
    RunSeconds(3.1f);
    EXPECT_FALSE(glows(other));

    // The bearer's own first-person arms glow too.
    Me().BuffController()->AddBuff(Buff(302));
    RunFrames(1);
    EXPECT_TRUE(glows(Me()));
    // Picks the materials that have the property, since the others cannot glow. The list must not
    // be empty, or the loop below would pass without checking anything.
    const auto arms = Me().ModelController()->FirstLookModel().GetMaterials(
        [](const Material& material) { return material.HasProperty("_BuffOFF"); });
    ASSERT_FALSE(arms.empty());
    for (const auto& material : arms) {
        EXPECT_EQ(material->GetFloat("_BuffOFF"), 1);
        EXPECT_EQ(material->GetColor("_FresnelColor"), Color(1, 0.02f, 0, 1));
    }
}

// A mine or turret laid on a spawn point meets the soldier as he appears, so his spawn shield must hold against devices as
// against shots, and only for its own seconds.
TEST_F(SoldierLife, TheSpawnShieldTurnsAwayMinesAndTurretRoundsUntilItEnds) {
    SoldierController& layer = SpawnDummy(*this, At({0, 0, 20}));
    // Applies the device's buff as one laid by the other soldier and gives it 0.2 seconds to do
    // its damage.
    const auto strike = [&](int device) {
        Me().BuffController()->AddBuff(Get<BuffFactory>().CreateBuff(&layer, device, 0));
        RunSeconds(0.2f);
    };
    constexpr int kMineBlast = 330, kTurretRound = 331, kSpawnShield = 302;
    Me().BuffController()->AddBuff(Buff(kSpawnShield));
    const int full = Me().HPSystem()->HitPoints();
    strike(kMineBlast);
    strike(kTurretRound);
    EXPECT_EQ(Me().HPSystem()->HitPoints(), full);

    // Together with the two strikes 3.4 seconds have passed, so the shield is over. The loss that
    // follows shows that the round does harm, and that the shield was what stopped it before.
    RunSeconds(3);
    strike(kTurretRound);
    EXPECT_LT(Me().HPSystem()->HitPoints(), full);
    EXPECT_FALSE(Me().IsDead());
}

TEST_F(SoldierLife, AnEffectThatArrivesAfterItsBuffGoesBackToThePool) {
    const auto effects = std::make_shared<SlowEffects>();
    // The double has to be bound before the system is made, because the container hands it the
    // service then.
    Container::Active().Bind<IEffects>().ToInstance(effects);
    const auto system = Container::Active().Make<SoldierVisualEffectsSystem>();
    // A broker of the test's own, so that the system hears just the signals published below and
    // not those of the player's soldier.
    Broker broker;
    system->Initialize(broker, Me().Transform(), *Me().ModelController());

    // These signals make three requests: number 0 is cancelled before it is answered, number 1 is
    // replaced by the same buff applied again, and number 2 is the one that counts.
    broker.Publish(BuffApplyedSignal{Buff(310)});
    broker.Publish(BuffCanceledSignal{Buff(310)});
    broker.Publish(BuffApplyedSignal{Buff(310)});
    broker.Publish(BuffApplyedSignal{Buff(310)});
    effects->Deliver(0, "cancelled");
    // The current effect arrives before the replaced one. The late arrival must go back to the
    // pool and must not push out the effect already in place.
    effects->Deliver(2, "current");
    effects->Deliver(1, "replaced");
    EXPECT_THAT(effects->returned, ElementsAre("cancelled", "replaced"));
    broker.Publish(BuffCanceledSignal{Buff(310)});
    EXPECT_EQ(effects->returned.back(), "current");
}

TEST_F(SoldierLife, AnEnemyIsHeardWithinTheRangeOfItsNoiseForTwoSeconds) {
    // The distance to the player is the root of 3² + 7², about 7.6. At that range a reload goes
    // unheard and a jump does not.
    SoldierController& enemy = SpawnDummy(*this, At({3, 0, -7}));
    BrokerOf(enemy).Publish(WeaponStartReloadSignal{enemy.CurrentWeapon()});
    EXPECT_FALSE(enemy.IsDetected());
    BrokerOf(enemy).Publish(Jumped{});
    // Checks at 1.9 and at 2.1 seconds enclose the two seconds for which the noise gives the enemy
    // away.
    RunSeconds(1.9f);
    EXPECT_TRUE(enemy.IsDetected());
    RunSeconds(0.2f);
    EXPECT_FALSE(enemy.IsDetected());
}

TEST_F(SoldierLife, UnknownWeaponsAndAttachmentsAreReportedAndTheSoldierStillGetsThree) {
    const auto preloader = Container::Active().Make<SoldierPreloader>();
    // Two ids are unknown on purpose, the secondary weapon 4711 and the attachment 4712. Both must
    // be reported without stopping the load.
    const UnitData data{.unitId = 1, .mainWeaponID = 12000, .secondaryWeaponID = 4711, .knifeID = 10000, .weaponModules = {4712}};
    const RoutineHandle loading = StartRoutine(*preloader, preloader->PreloadAsync(data));
    ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
    EXPECT_TRUE(log.TakeErrors("WeaponInfo id:4711 not found!"));
    EXPECT_TRUE(log.TakeErrors("4712"));
    const auto weapons = preloader->LoadedWeapons();
    // Weapon 11000 is not in the request; it fills the place of the unknown secondary. The order
    // is knife, secondary, main weapon.
    EXPECT_THAT(weapons,
                ElementsAre(preloader->GetWeaponByID(10000), preloader->GetWeaponByID(11000), preloader->GetWeaponByID(12000)));
    preloader->Dispose();
    RunFrames(2);
    // The copies in this list must not keep the weapons alive: after Dispose and two frames each
    // handle is empty.
    for (const auto& weapon : weapons) EXPECT_FALSE(weapon);
}

TEST_F(SoldierLife, ACopyFollowsTheStreamSmoothlyAndReplaysEachShotOnce) {
    // The copy repeats the player's own stream, shifted by 5 along x, so the player himself gives
    // the expected values.
    SoldierController& copy = SpawnEcho(*this, {5, 0, 0});
    const auto shots = Record<WeaponFiredSignal>(copy);
    Play("key W down\n wait 12");
    for (int frame = 0; frame < 60; ++frame) {
        const float before = copy.Transform().Position().z;
        RunFrames(1);
        // At 4.3 per second a frame covers about 0.072. The tolerance of 0.012 fails a frame that
        // stands still as well as one that catches up with a double step.
        EXPECT_NEAR(copy.Transform().Position().z - before, 4.3f / 60, 0.012f) << frame;
    }
    const auto& animator = *copy.Transform().GetComponentInChildren<ThirdLookAnimatorController>();
    EXPECT_TRUE(animator.IsRunning());

    Me().HPSystem()->SetHitPoints(77);
    Play("key W up\n mouse Left down\n wait 1\n mouse Left up\n key C\n look 0 -200\n wait 1");
    // The magazine held 30, so 30 less the rest is the number of shots the player fired. The copy
    // must have announced just as many, with none lost or repeated.
    EXPECT_EQ(std::ssize(*shots), 30 - Me().CurrentWeapon()->AmountLeft());
    EXPECT_EQ(copy.HPSystem()->HitPoints(), 77);
    EXPECT_TRUE(animator.IsSitting());
    const SceneObject& eye = copy.ModelController()->FirstLookRoot();
    // The copy's eye must match the player's camera in place, apart from the shift, and in
    // direction, although he has just crouched and looked up or down.
    EXPECT_LT(Distance(eye.Position(), View().CameraTransform().Position() + Vec3(5, 0, 0)), 0.01f);
    EXPECT_LT(Angle(eye.Forward(), View().CameraTransform().Forward()), 0.1f);
}

TEST_F(SoldierLife, ACopyActsOnTheOwnersCalls) {
    SoldierController& copy = SpawnEcho(*this, {5, 0, 0});
    NetworkView& view = *copy.PhotonView();
    // The buff travels with its creator's player id, and the copy has to find the unit for it
    // again.
    view.Call("RPC_ApplyBuff", Receivers::All, {Box(NetworkBuffData{Me().PlayerID(), 322})});
    EXPECT_EQ(copy.BuffController()->AllActiveBuffs().At(322)->CreatorUnit(), &Me());
    // Buff 321 was never applied here. Cancelling it must do no harm and must not keep 322 from
    // being cancelled.
    for (const int buff : {321, 322}) view.Call("RPC_CancelBuff", Receivers::All, {buff});
    EXPECT_TRUE(copy.BuffController()->AllActiveBuffs().empty());

    SceneObject& magazine = *copy.CurrentWeapon()->Magazine();
    // Remembered before the reload, because the magazine moves to the left hand and has to return
    // to exactly this place under the weapon.
    const Vec3 seat = magazine.LocalPosition();
    view.Call("RPC_StartReload", Receivers::All);
    EXPECT_TRUE(RunUntil([&] { return magazine.Parent()->Name() == "LeftHandHolder"; }, 2));
    RunSeconds(2);
    EXPECT_EQ(magazine.Parent(), &copy.CurrentWeapon()->GameObject());
    EXPECT_EQ(magazine.LocalPosition(), seat);

    view.Call("RPC_SwitchWeapon", Receivers::All, {1});
    EXPECT_EQ(copy.CurrentWeaponSlot(), 1);
}

}  // namespace
}  // namespace Orv
