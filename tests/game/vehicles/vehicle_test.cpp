/*
 * Drives a vehicle through a running world and checks what comes of it: motion, aim, damage,
 * drowning, settings, outline and paint. The fixture supplies the vehicle, an enemy, a record of
 * the messages heard and the log. A test gives input or deals a hit, lets time pass with
 * RunSeconds, RunFrames or Play, then reads the state back. Baselines, such as the rocking at rest
 * or the hit points, must be read before the act that changes them.
 */
#include <map>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/combat/placeables/placeable_consumable_model.h"
#include "game/combat/shells/shell.h"
#include "game/combat/zones/crit_zone_controller.h"
#include "game/contracts/battle/destroyed_vehicles_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/effects/unit_fx.h"
#include "game/contracts/game_data/buff_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/effects/materials/mega_camouflage.h"
#include "game/effects/physics/physic_effects.h"
#include "game/foundation/events/dispatcher.h"
#include "game/vehicles/caterpillar_motion.h"
#include "game/vehicles/physics_switch.h"
#include "game/vehicles/start_burst_fire.h"
#include "game/vehicles/tank_controller_bk.h"
#include "game/vehicles/turret_controller.h"
#include "runner/firing_range.h"
#include "runner/steps.h"
#include "support/bus_recorder.h"
#include "support/engine_temporary_folder.h"
#include "support/game_fixture.h"
#include "support/vehicle_fixture.h"

namespace Orv {
namespace {

using namespace Testing;
using Vehicle = VehicleTest;

/// Crit zones that only note the changes that their vehicle asks for.
class NotedZones final : public Component, public virtual ICritZoneController {
public:
    // CalcDamage multiplies by this share: 101 * 0.55 is 55.55, which the crit zone test expects
    // cut to 55.
    float GetCoefficient(const Collider*) override { return 0.55f; }
    void CheckOnBuffs(IBuffController&, IBuffDispatcher&, const Collider*, int) override {}
    void ChangeHealth(int, const Collider*) override {}
    void ChangeHealth(int delta, CritZoneType type) override { changes.emplace_back(delta, type); }
    void RepairAll() override {}

    // Keeps order and repeats, so a zone that was hit twice shows up as two entries.
    std::vector<std::pair<int, CritZoneType>> changes;
};

/// Effect settings that only note which movement effects their vehicle plays.
class NotedMovementEffects final : public Component, public virtual IEffectsSettings {
public:
    void Reaction(Message message, const Parameters& parameters) override {
        // Other messages that reach this component are ignored, so they cannot disturb the record.
        if (message != Message::EffectRequest) return;
        const auto request = EffectRequest::FromParameters(parameters);
        if (request.target == EffectTarget::Movement || request.target == EffectTarget::MovementBackward)
            playing[request.target] = request.play;
    }

    // Holds the last request for each direction. A direction that was not asked for yet has no
    // entry, which lets a test tell "not started" from "stopped".
    std::map<EffectTarget, bool> playing;
};

TEST_F(Vehicle, IsSetUpFromItsCreationAsThePlayersOwn) {
    EXPECT_TRUE(tank->IsMine());
    EXPECT_EQ(Get<IBattleController>().CurrentUnit(), tank.Get());
    EXPECT_TRUE(tank->OnGround());
    EXPECT_TRUE(tank->RealWheels());
    EXPECT_EQ(Health(), tank->HPSystem()->MaxHitPoints());
    EXPECT_EQ(tank->Transform().Layer(), LayerIndex("Player"));
    // An empty overlap means that the vehicle's own shots leave out the layer it stands on itself.
    EXPECT_EQ(tank->HitMask() & LayerMask::OfLayer(LayerIndex("Player")), LayerMask{});
    EXPECT_LT(Length(Place()), 0.3f) << "it settles where it was made";
}

TEST_F(Vehicle, ThrottleAndSteeringDriveItAndCruiseControlHoldsItsSpeed) {
    Stick(Axis::Vertical, 0.9f);
    RunSeconds(3);
    // Kept as the reference for the turn below, which must not carry the vehicle more than 3 m
    // away from here.
    const Vec3 driven = Place();
    // Three seconds at 5.5 m/s would be 16.5 m, so a bound of 8 leaves ample room for speeding up.
    EXPECT_GT(driven.z, 8) << "about 5.5 m/s from the ramp of 6 to 9 under 0.9 throttle";
    EXPECT_LT(std::abs(driven.x), 0.5f);
    Stick(Axis::Vertical, 0);
    RunSeconds(2);
    EXPECT_LT(Speed(), 0.5f) << "it stops without throttle";

    Stick(Axis::Horizontal, 0.9f);
    RunSeconds(1.5f);
    EXPECT_GT(Yaw(), 45) << "positive steering turns it right, almost in place";
    EXPECT_LT(Length(Place() - driven), 3);
    Stick(Axis::Horizontal, 0);
    RunSeconds(1);

    Press(ButtonKey::CruiseControl);
    Play("wait 3");
    const float held = Speed();
    // A second reading two seconds after the first shows that the speed is held and not still
    // rising or falling.
    Play("wait 2");
    EXPECT_GT(held, 5);
    EXPECT_NEAR(Speed(), held, 0.6f) << "full throttle without a key";
    // Single frames are checked because an average over seconds would hide a speed that drops out
    // for one frame.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        EXPECT_NEAR(Speed(), held, 0.6f) << "on every frame, also one without a physics step: frame " << frame;
    }
    Stick(Axis::Vertical, -0.9f);
    EXPECT_TRUE(tank->CruiseControl()) << "exactly -0.9 is not beyond it";
    Stick(Axis::Vertical, -0.91f);
    // The stick is back at rest before the check, so cruise control has to stay off after the key
    // is let go, not just while it is held.
    Stick(Axis::Vertical, 0);
    EXPECT_FALSE(tank->CruiseControl());
    // One message for switching on and one for switching off; the stick at exactly -0.9 must not
    // have sent any.
    ASSERT_EQ(heard.Of(Message::CruiseControleStateChanged).size(), 2u);
    EXPECT_TRUE(heard.Of(Message::CruiseControleStateChanged).at(0).Get<bool>());
    Play("wait 2");
    EXPECT_LT(Speed(), 0.5f);
}

TEST_F(Vehicle, TurretAndGunFollowTheAimAndAShotLeavesTheMuzzle) {
    TurretController& turret = *tank->GetComponent<TurretController>();
    // The point lies 60 to the right and 8 up. That asks for a yaw of 90 and, seen from the root,
    // a pitch of about 7.6 degrees; the gun sits higher than the root, so the check asks for only
    // 4.
    turret.SetTargetPoint(tank->Transform().Position() + Vec3(60, 8, 0));
    RunSeconds(3);
    // DeltaAngle brings the angle into the range around zero, so a gun raised by 7 degrees reads
    // as -7 even if its Euler angle is given as 353.
    EXPECT_NEAR(DeltaAngle(0, turret.Turret()->LocalEulerAngles().y), 90, 1);
    EXPECT_LT(DeltaAngle(0, turret.Cannon()->LocalEulerAngles().x), -4) << "negative pitch looks up";

    std::vector<StartBurstFire> bursts;
    // Must be in place before the trigger is pulled, or the burst would go unnoticed.
    Dispatcher::Subscribe(EventId::StartBurstFire, *tank, [&](const StartBurstFire& burst) { bursts.push_back(burst); });
    const float still = Rocking(1);
    Press(ButtonKey::Fire1);
    RunFrames(1);
    // Letting go after one frame keeps this to a single burst, which the count below relies on.
    Press(ButtonKey::Fire1, ButtonMode::Up);
    const auto shells = Shell::ActiveShells(tank->PlayerID());
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].playerId, tank->PlayerID());
    // A dot product of 0.95 allows about 18 degrees off the right axis, enough for the upward
    // pitch of the gun.
    EXPECT_NEAR(Dot(bursts[0].direction, kRight), 1, 0.05f) << "along the gun";
    EXPECT_GT(Rocking(0.5f), still + 0.05f) << "the recoil rocks the body";
}

// Goes from forward straight to backward, back again and then to rest, so that each change must
// stop the old effect as well as start the new one.
TEST_F(Vehicle, OnlyTheMovementEffectOfTheDirectionThatItDrivesInPlays) {
    const auto& effects = tank->Owner().AddComponent<NotedMovementEffects>();
    Stick(Axis::Vertical, 0.9f);
    RunSeconds(1);
    // The match is exact: an entry for the backward effect, even a stopped one, would fail here.
    EXPECT_THAT(effects.playing, testing::ElementsAre(std::pair{EffectTarget::Movement, true}));
    Stick(Axis::Vertical, -0.9f);
    RunSeconds(1);
    EXPECT_THAT(effects.playing, testing::UnorderedElementsAre(std::pair{EffectTarget::Movement, false},
                                                               std::pair{EffectTarget::MovementBackward, true}))
        << "backing stops the forward effect";
    Stick(Axis::Vertical, 0.9f);
    RunSeconds(1);
    EXPECT_THAT(effects.playing, testing::UnorderedElementsAre(std::pair{EffectTarget::Movement, true},
                                                               std::pair{EffectTarget::MovementBackward, false}));
    Stick(Axis::Vertical, 0);
    RunSeconds(1);
    EXPECT_THAT(effects.playing, testing::UnorderedElementsAre(std::pair{EffectTarget::Movement, false},
                                                               std::pair{EffectTarget::MovementBackward, false}));
}

TEST_F(Vehicle, TakesHitsThatRockItAndDiesOfThem) {
    const int full = Health();
    // The body may move a little even at rest, so the hit has to exceed this by a margin.
    const float still = Rocking(1);
    Hit(400, {1.6f, 0.8f, 0});
    RunFrames(2);
    EXPECT_EQ(Health(), full - 400);
    EXPECT_GT(Rocking(0.5f), still + 0.05f) << "a hit on the side rocks it";

    // After the first hit only full - 400 points are left, so this one deals more than remains and
    // must still lead to a plain death.
    Hit(full, {0, 0.8f, 3});
    RunFrames(2);
    EXPECT_TRUE(tank->IsDead());
    EXPECT_FALSE(tank->Transform().IsActive());
    EXPECT_TRUE(tank->Name().ends_with("[Dead]"));
    // Exactly one death is announced, and its first value names the player who dealt the last hit,
    // not the victim.
    ASSERT_EQ(heard.Of(Message::Death).size(), 1u);
    EXPECT_EQ(heard.Of(Message::Death).at(0).Get<int>(), enemy->PlayerID());
}

TEST_F(Vehicle, ADeviceLaidBesideItTakesItsCandidatePointsFromItsOutline) {
    // The device stands at 30, 0, 30, well away from the vehicle, so points measured from the
    // device itself would miss the expected ones.
    const auto& model =
        *Build(R"({"components": {"PlaceableConsumableModel": {}}})", {30, 0, 30}).GetComponent<PlaceableConsumableModel>();
    const Vec3 at = tank->Transform().Position();
    // The front corners are those of the body's box grown by 1.3; the back ones mirror them through the vehicle's root.
    const Bounds body = tank->BodyMeshBounds();
    const float halfWidth = body.extents.x * 1.3f;
    // With a centre at 0.2 and an extent of 2, the front end lies at 0.2 + 2.6 = 2.8 and the
    // mirrored back end at -2.8, not at -2.4 where the grown box would end.
    const float frontEnd = body.center.z + body.extents.z * 1.3f;
    const float backEnd = -frontEnd;
    // Each point is the middle of one side of the outline. On the right, the corners centre.x +
    // halfWidth and halfWidth - centre.x average to halfWidth, so the centre drops out; at the
    // front it stays, and at the back it changes sign.
    const Vec3 beside[] = {at + kRight * halfWidth, at - kRight * halfWidth, at + kForward * backEnd - kRight * body.center.x,
                           at + kForward * frontEnd + kRight * body.center.x};
    const std::vector<Vec3> outside = model.GetOutsidePoints(tank.Get());
    ASSERT_EQ(outside.size(), 4u);
    for (int side = 0; side < 4; ++side)
        EXPECT_LT(Distance(outside[side], beside[side] + kUp), 0.1f) << "right, left, back and front, a metre up: " << side;

    const std::vector<Vec3> inside = model.GetInsidePoints(tank.Get());
    ASSERT_EQ(inside.size(), 5u);
    EXPECT_LT(Distance(inside[0], at + kUp), 0.01f);
    // The points inside must stay within the outline in both directions and keep the height of one
    // metre above the vehicle's root.
    for (const Vec3& point : inside) {
        EXPECT_NEAR(point.y, at.y + 1, 0.1f) << "not drawn towards the world's origin";
        EXPECT_LT(std::abs(point.x - at.x), halfWidth);
        EXPECT_LT(point.z - at.z, frontEnd);
        EXPECT_GT(point.z - at.z, backEnd);
    }
    EXPECT_LT(inside[1].z, at.z - 1) << "the back third";
    EXPECT_GT(inside[2].z, at.z + 1) << "the front third";

    // Without an outline, the points fall on the world's origin raised by a metre, wherever the
    // soldier stands.
    for (const Vec3& point : model.GetOutsidePoints(enemy.Get())) EXPECT_EQ(point, kUp) << "a soldier has no outline";
}

TEST_F(Vehicle, IsSeenWhileItsDetectabilityIsAboveNoneAndAFlagLeavesALastingOneAlone) {
    // A reference to the live setting, so that a step can write the value before the flag and read
    // the result after it.
    Clamper& detectability = tank->Settings()[Setting::Detectability];
    // Each step: the value before it, or none to keep it; the flag set; the value after; whether it is seen.
    const std::tuple<std::optional<float>, bool, float, bool> steps[] = {{0.0f, true, 1, true},
                                                                         {std::nullopt, false, 0, false},
                                                                         {2.0f, false, 2, true},
                                                                         {std::nullopt, true, 2, true},
                                                                         {0.5f, false, 0, false}};
    // The steps build on each other: true lifts 0 to 1 and false takes it back to 0. A value of 2
    // survives both flags, while 0.5 is cleared by false like a value that the flag had set.
    for (const auto& [before, flag, after, seen] : steps) {
        if (before) detectability.SetCurrent(*before);
        tank->SetIsDetected(flag);
        EXPECT_EQ(detectability.Current(), after) << flag;
        EXPECT_EQ(tank->IsDetected(), seen) << after;
    }
}

TEST_F(Vehicle, MeasuresItselfAlongItsOutlineAndIsItsOwnIndicator) {
    // Its outline runs front right, front left, back left, back right, the back mirroring the front through the root.
    const Bounds body = tank->BodyMeshBounds();
    // The second component of these corners is the z axis, since the outline lies flat on the
    // ground.
    const Vec2 frontRight{body.center.x + body.extents.x * 1.3f, body.center.z + body.extents.z * 1.3f};
    const Vec2 frontLeft{body.center.x - body.extents.x * 1.3f, frontRight.y};
    EXPECT_NEAR(tank->Size(kRight), 2 * Length(frontRight), 0.01f) << "front right to back left";
    // The back right corner is the front left one negated, so the distance to it is the length of
    // the sum. With corners (1, 3) and (-1, 3) that is 6, and the diagonal above would be about
    // 6.32.
    EXPECT_NEAR(tank->Size(kForward), Length(frontRight + frontLeft), 0.01f) << "front right to back right";
    EXPECT_EQ(tank->Size(kUp), 0);
    tank->SetAiming(true);
    EXPECT_TRUE(tank->Aiming()) << "a vehicle keeps the aiming flag that it is given";
    // The upward axis has no size of its own: the call for kUp gives zero and logs this error,
    // which is taken from the log as expected.
    EXPECT_TRUE(log.TakeErrors("Метод получения размера юнита по заданной оси не дописан. Осторожно!"));

    IUnitIndicator* indicator = tank->Indicator();
    // The vehicle itself must be handed out, not a separate object, so the values below follow its
    // state directly.
    ASSERT_EQ(indicator, static_cast<IUnitIndicator*>(tank.Get()));
    EXPECT_EQ(indicator->Percent(), 1);
    // A quarter of the hit points is taken, which leaves the share of 0.75 checked below.
    Hit(kHitPoints / 4, {1.6f, 0.8f, 0});
    RunFrames(2);
    EXPECT_FLOAT_EQ(indicator->Percent(), 0.75f);
    EXPECT_EQ(indicator->CurrentTypeMapIndicator(), TypeMapIndicator::MineUnit);
    EXPECT_TRUE(indicator->IsAlly());
    EXPECT_FALSE(indicator->IsMyClanMember());
    EXPECT_FALSE(indicator->IsHidden());
    EXPECT_EQ(indicator->Nick(), Get<IPlayerListInfo>().MyPlayer()->Name());
    EXPECT_EQ(indicator->ModelTank(), tank->UnitBattle()->Name());
    EXPECT_EQ(indicator->Level(), tank->UnitBattle()->LevelRequirement());
    // The point is given in the vehicle's own space, so it moves and tilts along with the vehicle,
    // 3.2 above its root.
    EXPECT_LT(Distance(indicator->IndicatorPointPosition(), tank->Transform().TransformPoint({0, 3.2f, 0})), 0.01f);
    EXPECT_EQ(indicator->Position(), tank->Transform().Position());
}

TEST_F(Vehicle, SwitchingPhysicsHandsTheBodyToTheRockingEffectsAndBack) {
    SceneObject& body = *tank->Transform().Find("Body");
    auto& box = body.AddComponent<BoxCollider>();
    SceneObject& bumper = Build(R"({"name": "Bumper"})", {});
    // The bumper has to hang below the body, since the switch is expected to turn it off there
    // together with the body's collider.
    bumper.SetParent(&body);
    auto& effects = *tank->GetComponent<PhysicEffects>();
    // Ends with the state it began with, so the way back is tested as well as the way in. Gravity
    // is 45 while the vehicle's own physics drive it and 0 while the effects do.
    const struct {
        bool enable;
        float gravity;
    } switches[] = {{false, 45}, {true, 0}, {false, 45}};
    for (const auto& [enable, gravity] : switches) {
        ExtensionMethods::SwitchPhysics(*tank, enable);
        EXPECT_EQ(tank->Gravity(), gravity) << enable;
        EXPECT_EQ(bumper.IsActive(), !enable) << enable;
        EXPECT_EQ(box.IsEnabled(), !enable) << enable;
        EXPECT_EQ(effects.IsEnabled(), enable) << enable;
        // The effects must work on the vehicle's own rigid body in both states, not on one made
        // for them.
        EXPECT_EQ(effects.Rigidbody(), &Body()) << enable;
    }
    // Three switches must not have added a second component.
    EXPECT_EQ(tank->Transform().GetComponents<PhysicEffects>().size(), 1U) << "the vehicle's own effects are taken";
}

TEST_F(Vehicle, ItsSettingsAreKeptForTheBuffsThatOutliveIt) {
    auto& destroyed = Get<DestroyedVehiclesInfo>();
    // Marking the vehicle as killed is what makes the lookups below speak of a destroyed unit,
    // although the vehicle here is still alive.
    destroyed.UnitKilled(tank->PlayerID(), loadout.unitId);
    ASSERT_TRUE(destroyed.IsDestroyed(tank->PlayerID(), loadout.unitId)) << "it was known from its set-up on";
    EXPECT_EQ(destroyed.GetHP(tank->PlayerID(), loadout.unitId)[Setting::HP].Max(), kHitPoints);
    EXPECT_EQ(destroyed.GetSettings(tank->PlayerID(), loadout.unitId)[Setting::MovingSpeed].Max(),
              tank->Settings()[Setting::MovingSpeed].Max())
        << "the kept set follows the vehicle's own values";
}

TEST_F(Vehicle, ItsCritZonesWeighItsDamageAndTakeDamageByTypeAndItRecordsTheDamagedOnesOnce) {
    // Has to outlive the spawning below, which reads the template from this folder.
    const TemporaryFolder overlay;
    WriteWholeFile(overlay.Path() / "resources/Vehicles/ZonedTank.json",
                   R"({"base": "Vehicles/Tank", "components": {"NotedZones": {}}})");
    Resources::Current().Files().Overlay(overlay.Path().string());
    // The template names the component by its class, so the class must be known before the vehicle
    // is spawned.
    Resources::Current().Classes().Add<NotedZones>();
    UnitData data = loadout;
    // An ID of its own keeps this vehicle apart from the fixture's, which stands in the same
    // world.
    data.playerId = 978;
    TankControllerBK& zoned = SpawnVehicle(data, {20, 0.05f, 0}, ViewOwner::Room, "Vehicles/ZonedTank");
    using enum CritZoneType;
    // Body is listed twice on purpose: damage counts it twice, while the list of damaged zones
    // holds it once.
    const CritZoneType hit[] = {Body, Hands, Body};
    zoned.DamageCritZones(-120, hit);
    EXPECT_THAT(zoned.GetComponent<NotedZones>()->changes,
                testing::ElementsAre(std::pair{-120, Body}, std::pair{-120, Hands}, std::pair{-120, Body}));
    zoned.AddDamagedCritZones(hit);
    EXPECT_THAT(zoned.DamagedCritZones(), testing::ElementsAre(Body, Hands));
    const CritZoneType legs[] = {Legs};
    zoned.AddDamagedCritZones(legs);
    EXPECT_THAT(zoned.DamagedCritZones(), testing::ElementsAre(Legs)) << "the list is replaced";
    EXPECT_EQ(zoned.CalcDamage(101, zoned.GetComponent<Collider>(), -1), 55) << "the zone's share of 101, cut to a whole";
    EXPECT_EQ(tank->CalcDamage(101, nullptr, -1), 101) << "a vehicle without zones takes the whole";
}

TEST_F(Vehicle, DrownsInWaterUnlessItLeavesInTime) {
    // The box is 20 long around z = 22, so the water reaches from 12 to 32 and the vehicle starts
    // outside it. As a trigger it does not block the way.
    SceneObject& water = Build(R"({"tag": "WaterDrown", "layer": "Ignore Raycast",
        "components": {"BoxCollider": {"size": [20, 3, 20], "center": [0, 1.5, 0], "isTrigger": true}}})",
                               {0, 0, 22});
    // Lets go of the throttle at the end, so that the vehicle comes to rest in the water instead
    // of driving through.
    const auto drive = [this](float seconds) {
        Stick(Axis::Vertical, 0.9f);
        RunSeconds(seconds);
        Stick(Axis::Vertical, 0);
    };
    drive(3.5f);
    ASSERT_TRUE(tank->InWater());
    // The buff comes with a delay, so it is looked for only after the vehicle has been in the
    // water for a while.
    RunSeconds(1.2f);
    EXPECT_TRUE(HasBuff(VehicleController::kDrowningBuff));
    Stick(Axis::Vertical, -0.9f);
    RunSeconds(4);
    Stick(Axis::Vertical, 0);
    RunSeconds(1.5f);
    EXPECT_FALSE(tank->InWater());
    EXPECT_FALSE(HasBuff(VehicleController::kDrowningBuff)) << "it got out before the water's ten seconds";

    const int before = Health();
    drive(5);
    RunSeconds(12);
    // Either outcome will do, because the vehicle may have died already and then no longer needs
    // to carry the buff.
    EXPECT_TRUE(tank->IsDead() || HasBuff(VehicleController::kDrowningBuff)) << "ten seconds in water keep the buff";
    EXPECT_LT(tank->IsDead() ? 0 : Health(), before);
    RunSeconds(10);
    EXPECT_TRUE(tank->IsDead()) << "the drowning takes its hit points";
    water.Destroy();
}

TEST_F(Vehicle, WithoutWheelsTheAxesEaseAndSignalTheRocking) {
    tank->InitWheels(false);
    Stick(Axis::Vertical, 1);
    RunSeconds(0.2f);
    // 0.2 seconds at 1.5 a second give 0.3, the middle of the two bounds.
    EXPECT_GT(tank->YAxisAcceleration(), 0.2f);
    EXPECT_LT(tank->YAxisAcceleration(), 0.4f) << "1.5 a second";
    // Long enough for the axis to reach its full value of 1, so that the release below starts from
    // full throttle.
    RunSeconds(1);
    Stick(Axis::Vertical, 0);
    RunSeconds(1);
    const float still = Rocking(0.5f);
    Stick(Axis::Horizontal, 0.3f);
    EXPECT_GT(Rocking(0.5f), still + 0.05f) << "steering leans the body";
    Stick(Axis::Horizontal, 0.6f);
    RunSeconds(0.5f);
    Stick(Axis::Horizontal, -0.3f);
    RunSeconds(0.5f);
    // The whole throttle play, from rest to 1 and back to 0, makes two messages, each with a
    // direction and a flag that tells braking from setting off.
    ASSERT_EQ(heard.Of(Message::MoveStateChange).size(), 2u);
    EXPECT_EQ(heard.Of(Message::MoveStateChange).at(0).Get<int>(), 1);
    EXPECT_FALSE(heard.Of(Message::MoveStateChange).at(0).Get<bool>());
    EXPECT_EQ(heard.Of(Message::MoveStateChange).at(1).Get<int>(), -1) << "letting go of a forward throttle brakes";
    EXPECT_TRUE(heard.Of(Message::MoveStateChange).at(1).Get<bool>());
    ASSERT_EQ(heard.Of(Message::SteerStateChange).size(), 2u) << "0.3 to 0.6 says nothing";
    EXPECT_EQ(heard.Of(Message::SteerStateChange).at(0).Get<int>(), 1);
    // Crossing from 0.6 to -0.3 changes the sign, and that is what sends the second message.
    EXPECT_EQ(heard.Of(Message::SteerStateChange).at(1).Get<int>(), -1);
}

TEST_F(Vehicle, ItsTracksScrollWithItsMotionAndItsPaintShifts) {
    const auto& tracks = *tank->GetComponent<CaterpillarMotion>();
    Stick(Axis::Vertical, 0.9f);
    RunSeconds(2);
    Stick(Axis::Vertical, 0);
    EXPECT_LT(tracks.LeftTexOffset().y, -0.05f) << "a negative gain runs the tread backwards";
    // Driving straight, both tracks must cover the same distance; only the turn below may set them
    // apart.
    EXPECT_NEAR(tracks.LeftTexOffset().y, tracks.RightTexOffset().y, 0.005f);
    Stick(Axis::Horizontal, 0.9f);
    RunSeconds(1);
    Stick(Axis::Horizontal, 0);
    EXPECT_GT(std::abs(tracks.RightTexOffset().y - tracks.LeftTexOffset().y), 0.2f) << "the tracks part in a turn";

    MegaCamouflage& paint = *tank->GetComponent<MegaCamouflage>();
    paint.SetIndex(99);
    // The index is held within the range 0 to 2: 99 ends at the last one and -5 at the first.
    EXPECT_EQ(paint.Index(), 2);
    paint.SetIndex(-5);
    EXPECT_EQ(paint.Index(), 0);
    // Taken before the paint goes on, as the check at the end needs the model's own material to
    // compare with.
    const auto original = paint.MainRenderer()->SharedMaterial();
    paint.SetEnabled(true);
    ASSERT_NE(paint.CamoMaterial(), nullptr);
    EXPECT_NE(original, paint.CamoMaterial());
    EXPECT_EQ(paint.MainRenderer()->SharedMaterial(), paint.CamoMaterial());
    EXPECT_EQ(tank->Transform().Find("Body/Turret")->GetComponent<MeshRenderer>()->SharedMaterial(), paint.CamoMaterial());
    // The tracks are left out of the paint, while the hull and the turret share one material.
    EXPECT_NE(tank->Transform().Find("TrackLeft")->GetComponent<MeshRenderer>()->SharedMaterial(), paint.CamoMaterial());
    paint.SetEnabled(false);
    EXPECT_EQ(paint.MainRenderer()->SharedMaterial(), original) << "the model's own material comes back";
}

}  // namespace
}  // namespace Orv
