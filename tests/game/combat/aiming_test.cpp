/*
 * Checks how targets are picked, marked and pointed at: by the crosshair, the vehicle's auto-aim,
 * the arrow and the store that tells the screens which unit is aimed at. The fixture binds a
 * motionless camera before a test makes anything that aims. Tests place units by their offset from
 * that camera, let simulated time run and read the outcome. The aimed target is shared state in
 * BattleDataContainer, reached through the range's services, so a test can set it from outside and
 * watch the behaviour clear it.
 */
#include "engine/render/camera.h"
#include "game/combat/aiming/aimer.h"
#include "game/combat/aiming/aiming_behaviour.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/triggers/ui_angler.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/vehicles/i_turret_controller.h"
#include "support/firing_range.h"

namespace Testing {

namespace {

using Control = DummyUnit::Control;
using testing::ElementsAre;
using testing::IsEmpty;

/// A camera that stays where it is put.
struct FixedCamera final : MonoSenderBase, IMainCamera {
    Handle<IUnitBehaviour> CurrentTarget() const override { return nullptr; }
    SceneObject& CameraHolderTransform() const override { return Owner(); }
    Engine::Camera& Camera() const override { return *GetComponent<Engine::Camera>(); }
    SceneObject& CameraTransform() const override { return Owner(); }
    // Throwing fails a test as soon as the code it runs asks for an orbiting camera, which this
    // stand has no object for.
    OrbitCamera& FreeLookCamera() const override { throw std::logic_error("It does not orbit"); }
    LayerMask Mask() const override { return LayerMask::All(); }
    bool Zoom() const override { return false; }
    void Quake() override {}
};

/// Everything stands high above whatever scene the game shows, and looks along z.
class Aiming : public CatalogueRangeTest {
protected:
    // Target() adds its offset to this, but a position inside a Make string is absolute: the post
    // at [0, 500, 15] stands 15 ahead of the camera.
    static inline const Vec3 kOrigin{0, 500, 0};

    void SetUp() override {
        // The base has to run first, since the lines below already use range.
        CatalogueRangeTest::SetUp();
        SceneObject& eye = range->Make(R"({"components": {"Camera": {"order": 100}}})");
        eye.SetPosition(kOrigin);
        range->services.Bind<IMainCamera>().ToInstance(eye.AddComponent<FixedCamera>());
    }

    DummyUnit& Target(int player, int team, const Vec3& offset) {
        DummyUnit& unit = range->Spawn(player, Control::Remote, R"({"components": {"BoxCollider": {}}})");
        unit.team = team;
        unit.Owner().SetPosition(kOrigin + offset);
        return unit;
    }

    AimingBehaviour& Vehicle() {
        DummyUnit& unit =
            range->Spawn(1, Control::Mine,
                         R"({"components": {"AimingBehaviour": {}, "TurretController": {"turret": ".", "shotPoint": "."}}})");
        unit.Owner().SetPosition(kOrigin);
        auto& aiming = *unit.GetComponent<AimingBehaviour>();
        aiming.Init(unit);
        return aiming;
    }
};

TEST_F(Aiming, TheCrosshairIsRedOverAnEnemyAndOpensWithMovement) {
    DummyUnit& me = range->Spawn(1);
    const ISight& sight = me.Owner().AddComponent<Aimer>();
    DummyUnit& other = Target(2, 0, {0, 0, 10});
    RunSeconds(2);
    EXPECT_EQ(sight.ColorSight(), Color::White());
    // The box is 1 deep with its centre 10 away, so the sight rests on the near face, at 10 - 0.5.
    EXPECT_NEAR(sight.Position().z, 9.5f, 0.01f);
    EXPECT_NEAR(sight.SizeCrosshair(), 50, 0.1f);

    other.team = 1;
    me.isRunning = true;
    RunSeconds(2);
    EXPECT_EQ(sight.ColorSight(), Color(1, 0, 0, 1));
    EXPECT_NEAR(sight.SizeCrosshair(), 150, 0.1f);
    // isRunning is still set, so 250 is the size for running and being off the ground together.
    me.isGrounded = false;
    RunSeconds(2);
    EXPECT_NEAR(sight.SizeCrosshair(), 250, 0.1f);
}

TEST_F(Aiming, AVehicleIsOfferedLivingEnemiesAheadButNotOneThatItHasJustLetGo) {
    AimingBehaviour& aiming = Vehicle();
    const Handle<IUnitBehaviour> offCentre = Target(2, 1, {0.5f, 0, 20});
    const Handle<IUnitBehaviour> centred = Target(3, 1, {0, 0, 40});
    // None of these four may be offered: 4 is on the vehicle's own team, 5 is behind, 6 is about
    // 37 degrees off the axis and 7 is dead.
    Target(4, 0, {0, 0, 30});
    Target(5, 1, {0, 0, -30});
    Target(6, 1, {15, 0, 20});
    Target(7, 1, {0, 0, 25}).isDead = true;
    // The order counts too: the unit on the axis comes first although it is 40 away, before the
    // one 20 away that is about 1.4 degrees off.
    EXPECT_THAT(aiming.CollectVehiclesForAiming(), ElementsAre(centred, offCentre));

    auto& screens = range->services.Get<BattleDataContainer>();
    screens.SetAimedTarget(centred.Get());
    aiming.SetLockingState(AimingBehaviour::LockingStates::Locked);
    aiming.Reaction(Message::SettingsChanged, {GameSettingsParameter::AutoAim});
    EXPECT_FALSE(screens.Target());
    // The unit let go is still held back after 1.4 seconds and is offered again by 1.6.
    RunSeconds(1.4f);
    EXPECT_THAT(aiming.CollectVehiclesForAiming(), ElementsAre(offCentre));
    RunSeconds(0.2f);
    EXPECT_EQ(aiming.CollectVehiclesForAiming().size(), 2u);
}

TEST_F(Aiming, AFallenVehicleLetsGoOfItsTarget) {
    AimingBehaviour& aiming = Vehicle();
    DummyUnit& enemy = Target(2, 1, {0, 0, 20});
    auto& screens = range->services.Get<BattleDataContainer>();
    aiming.Reaction(Message::Death, {2});
    EXPECT_FALSE(enemy.isMarked) << "nothing aimed at, nothing to let go";

    // The mark is set by hand, so finding it cleared below can only be the work of the Death
    // reaction.
    enemy.isMarked = true;
    screens.SetAimedTarget(&enemy);
    aiming.SetAimPoint(AimPointInfo(enemy.Owner().Position(), static_cast<IUnitBehaviour*>(&enemy)));
    aiming.Reaction(Message::Death, {2});
    EXPECT_FALSE(screens.Target());
    EXPECT_FALSE(enemy.isMarked);
}

TEST_F(Aiming, ATargetIsInSightWhileAnyOfItsProbesIs) {
    const AimingBehaviour& aiming = Vehicle();
    const DummyUnit& target = Target(2, 1, {0, 0, 20});
    SceneObject& post =
        range->Make(R"({"layer": "Terrain", "position": [0, 500, 15], "scale": [0.5, 9, 1], "components": {"BoxCollider": {}}})");
    // The post covers x from -0.25 to 0.25, while a line to the target's edge at x 0.5 passes it
    // at about 0.375. The centre is hidden, but a side is not.
    EXPECT_TRUE(aiming.CheckTarget(&target));
    // The line to this unit passes the post at x 3.75, so the post is not what rules it out.
    EXPECT_FALSE(aiming.CheckTarget(&Target(3, 1, {5, 0, 20})));
    // At 5 wide the post reaches 2.5 to each side and hides the whole target.
    post.SetLocalScale({5, 9, 1});
    EXPECT_FALSE(aiming.CheckTarget(&target));
}

TEST_F(Aiming, AnArrowPointsAtItsTarget) {
    auto& arrow = range->Make("{}").AddComponent<UIAngler>();
    // Angles grow towards the left: straight ahead is 0, right is -90, and ahead to the left is
    // 45.
    for (const auto& [offset, angle] : {std::pair{Vec3(0, 0, 5), 0.0f}, {Vec3(5, 0, 0), -90.0f}, {Vec3(-5, 0, 5), 45.0f}}) {
        arrow.SetTarget(&Target(2, 1, offset).Owner());
        RunFrames(2);
        EXPECT_NEAR(arrow.Angle(), angle, 0.01f);
    }
}

TEST_F(Aiming, TheScreensHearOfATargetOnlyWhenItChanges) {
    auto& screens = range->services.Get<BattleDataContainer>();
    int changes = 0;
    const auto listening = screens.TargetAimed.Subscribe([&] { ++changes; });
    IUnitBehaviour* enemy = &Target(2, 1, Vec3(0));
    // The store starts without a target, so the first null and the repeated enemy change nothing;
    // the second and fourth calls make the 2.
    for (IUnitBehaviour* target : std::vector<IUnitBehaviour*>{nullptr, enemy, enemy, nullptr}) screens.SetAimedTarget(target);
    EXPECT_EQ(changes, 2);
}

}  // namespace

}  // namespace Testing
