/*
 * Checks devices that players place on the ground, the drones and the turrets. A device has an
 * impact area and perhaps an activation area; CheckerAreasOfConsumables decides which units each
 * device acts on when overlapping devices of one kind compete. Other tests cover the sounds of a
 * mine and a drone, the notice that a device was placed, turret damage and which client reports
 * it, and how a drone is moved on other clients and finds its target. The fixture owns the checker
 * and shares it with the devices it lays, so lists of affected units are read after a call to
 * Check.
 */
#include "game/combat/mechs/mechs.h"
#include "game/combat/mechs/turret_tower.h"
#include "game/combat/placeables/checker_areas_of_consumables.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/combat/placeables/placeable_consumable_model.h"
#include "game/combat/placeables/placeable_emplaced.h"
#include "support/firing_range.h"
#include "support/listening.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The devices share this kind, since the overlap rules are about devices of one kind.
constexpr int kKind = 7;

// No activation area is set, so a device laid with this works without waiting for a trigger.
ParamsPlacement Area(float radius) {
    ParamsPlacement placement;
    placement.impactArea.emplace(Vec3(0), radius, ParamsPlacement::CalculationError);
    return placement;
}

class Placeables : public CatalogueRangeTest {
protected:
    void SetUp() override {
        CatalogueRangeTest::SetUp();
        // The checker needs the services of range, which exists only after the base has been set
        // up.
        checker.emplace();
        checker->Inject(range->services);
    }

    // The battle id has to differ between devices, as Under() reports devices by it. The emplace
    // time is what the overlap rules are tested with.
    PlaceableConsumable& Lay(int battleId, double emplaceTime, IntersectionPrinciple rule, Vec3 at = Vec3(0)) {
        ParamsPlacement placement = Area(5);
        placement.intersectionPrinciple = rule;
        auto& device = *range->Make(R"({"components": {"PlaceableConsumable": {}}})").GetComponent<PlaceableConsumable>();
        device.EmplaceFake(battleId, kKind, 1, 0, placement, at, emplaceTime, *checker);
        return device;
    }

    // Ids come in the order of the devices passed in, so callers can compare whole lists. Handles
    // whose unit has gone are skipped.
    static std::vector<int> Under(const std::vector<PlaceableConsumable*>& devices, int playerId) {
        std::vector<int> ids;
        for (const PlaceableConsumable* device : devices) {
            for (const auto& unit : device->UnitsUnderInfluence()) {
                if (unit && unit->PlayerID() == playerId) ids.push_back(device->BattleID());
            }
        }
        return ids;
    }

    void TearDown() override {
        // The checker was given services that belong to range, so it goes before the base takes
        // range down.
        checker.reset();
        CatalogueRangeTest::TearDown();
    }

    std::optional<CheckerAreasOfConsumables> checker;
};

class Drones : public RangeTest {};

TEST(PlaceableTargets, RulesPickSelfAlliesAndEnemies) {
    struct Case {
        ImpactTargets rule;
        bool self, ally, enemy;
    };
    for (const Case& c :
         {Case{ImpactTargets::All, true, true, true}, Case{ImpactTargets::MeOnly, true, false, false},
          Case{ImpactTargets::AlliesOnly, false, true, false}, Case{ImpactTargets::AlliesAndMe, true, true, false},
          Case{ImpactTargets::EnemyOnly, false, false, true}}) {
        // The flags mean the unit is the owner, and is on the owner's side. The owner passes both,
        // and AlliesOnly must still refuse them.
        EXPECT_EQ(IsTargetOf(c.rule, true, true), c.self) << EnumName(c.rule);
        EXPECT_EQ(IsTargetOf(c.rule, false, true), c.ally) << EnumName(c.rule);
        EXPECT_EQ(IsTargetOf(c.rule, false, false), c.enemy) << EnumName(c.rule);
    }
}

TEST_F(Placeables, OverlappingDevicesOfOneKindActAsTheirRuleSays) {
    struct Case {
        IntersectionPrinciple rule;
        double secondTime;
        std::vector<int> under;
    };
    // The numbers in under are places in the pair, not battle ids. The last row gives both devices
    // the same time, and then OnlyLast keeps the first of them.
    const Case cases[] = {{IntersectionPrinciple::OnlyLast, 20, {2}},
                          {IntersectionPrinciple::OnlyFirst, 20, {1}},
                          {IntersectionPrinciple::Nobody, 20, {}},
                          {IntersectionPrinciple::All, 20, {1, 2}},
                          {IntersectionPrinciple::OnlyLast, 10, {1}}};
    int nextId = 1;
    for (const Case& c : cases) {
        // Ids run on from case to case, 1 and 2, then 3 and 4, so no case meets a device id or a
        // player of an earlier one.
        const int first = nextId++, second = nextId++;
        std::vector<PlaceableConsumable*> devices{&Lay(first, 10, c.rule), &Lay(second, c.secondTime, c.rule)};
        DummyUnit& unit = range->Spawn(100 + first);
        unit.team = 1;
        checker->Check();
        std::vector<int> expected;
        expected.reserve(c.under.size());
        // Turns a place in the pair into the id used in this case: in the second case, place 1
        // becomes id 3.
        for (const int id : c.under) expected.push_back(id == 1 ? first : second);
        EXPECT_EQ(Under(devices, unit.PlayerID()), expected) << EnumName(c.rule) << " at " << c.secondTime;
        // Devices and unit must go before the next case, which lays its pair on the same spot.
        for (PlaceableConsumable* device : devices) device->ResetConsumable();
        range->units.Erase(unit.PlayerID());
    }
}

TEST_F(Placeables, AUnitOutsideTheAreaOrGoneFromTheBattleIsUnderNoDevice) {
    PlaceableConsumable& device = Lay(1, 0, IntersectionPrinciple::All);
    DummyUnit& near = range->Spawn(5);
    DummyUnit& far = range->Spawn(6);
    // 9 is outside the radius of 5 that Lay() gives its devices.
    far.Owner().SetPosition({9, 0, 0});
    checker->Check();
    EXPECT_THAT(Under({&device}, 5), ElementsAre(1));
    EXPECT_THAT(Under({&device}, 6), IsEmpty());

    // The device's list changes with the next Check, which has to notice that the unit is gone.
    range->units.Erase(near.PlayerID());
    checker->Check();
    EXPECT_THAT(device.UnitsUnderInfluence(), IsEmpty()) << "a unit that left is dropped, not touched";
}

TEST_F(Placeables, ADeviceWithAnActivationAreaWaitsForATrigger) {
    ParamsPlacement placement = Area(3);
    placement.SetActivationRadius(2);
    auto& device = *range->Make(R"({"components": {"PlaceableConsumable": {}}})").GetComponent<PlaceableConsumable>();
    device.EmplaceFake(1, kKind, 1, 0, placement, Vec3(0), 0, *checker);
    // Being placed is not enough: the device stays inactive until a living enemy is within 2. The
    // enemy below stands at 1, and its death takes the need away again.
    EXPECT_FALSE(device.Activated());
    EXPECT_FALSE(device.NeedActivate());
    DummyUnit& enemy = range->Spawn(8);
    enemy.team = 1;
    enemy.Owner().SetPosition({1, 0, 0});
    EXPECT_TRUE(device.NeedActivate());
    enemy.isDead = true;
    EXPECT_FALSE(device.NeedActivate());

    ParamsPlacement untriggered = Area(3);
    untriggered.SetActivationRadius(0.05f);
    EXPECT_FALSE(untriggered.activationArea.has_value()) << "a radius below the tolerance makes no area";

    // The sphere is moved off the origin first, so that a new radius which rebuilt it in the old
    // place would be noticed.
    placement.activationArea->Change({4, 0, 0});
    placement.SetActivationRadius(5);
    EXPECT_EQ(placement.activationArea->Center(), Vec3(4, 0, 0)) << "a new radius keeps the sphere where it is";
    EXPECT_EQ(placement.ActivationRadius(), 5);
    placement.SetActivationRadius(-0.05f);
    EXPECT_EQ(placement.ActivationRadius(), 5) << "nor does a tiny one undo it";
}

TEST_F(Placeables, AMinesModelSoundsItsBlastWhenItActivates) {
    auto& model = *range->Make(R"({"base": "Consumables/Models/Mine"})").GetComponent<PlaceableConsumableModel>();
    // The wait before activation shows that the blast does not sound merely because the model has
    // appeared.
    RunSeconds(0.2f);
    EXPECT_THAT(ClipsPlaying(), testing::Not(testing::Contains("Blast")));
    model.ToActivate();
    RunSeconds(0.2f);
    EXPECT_THAT(ClipsPlaying(), testing::Contains("Blast"));
}

TEST_F(Placeables, ADroneSoundsItsEngineOnceForEachNewTarget) {
    auto& drone =
        *range->Make(R"({"base": "Consumables/Models/SuicideDrone", "components": {"ExplosiveDrone": {"appearingTime": 0}}})")
             .GetComponent<Drone>();
    // Looks at the playing clips after every single frame, as a short sound could fall between two
    // longer steps. The sum is positive if the clip was heard at all.
    const auto framesSounding = [&](float seconds) {
        int frames = 0;
        for (int frame = 0; frame < RoundToInt(seconds / Clock::kVirtualStep); ++frame) {
            RunFrames(1);
            frames += std::ranges::count(ClipsPlaying(), "DroneLock");
        }
        return frames;
    };
    // 4.5 seconds hold at least two searches, so silence here does not come from the drone not
    // having looked yet.
    EXPECT_EQ(framesSounding(4.5f), 0) << "nobody to chase";
    range->Spawn(11).Owner().SetPosition(drone.Owner().Position() + Vec3(8, 0, 0));
    EXPECT_GT(framesSounding(2.5f), 0) << "a search comes every two seconds";
    // Gives the sound time to end, so that the count below would catch a new start and not the
    // rest of the old one.
    RunSeconds(1);
    EXPECT_EQ(framesSounding(4.5f), 0) << "the same target again";
}

TEST(PlaceableEmplaced, ANoticeReadsBackAsItWasSentAndOneOfAnotherShapeIsNone) {
    const Orv::PlaceableEmplaced sent{.battleId = 9,
                                      .consumableId = 140,
                                      .sourcePlayerId = 2,
                                      .position = {1, 0, 3},
                                      .level = 1,
                                      .isPremium = true,
                                      .emplaceTime = 12.5};
    const Orv::EventInfo_U info = Orv::ToPayload(sent);
    // Receivers read the values by their place in the list, so both the number and the order of
    // the fields are fixed.
    ASSERT_EQ(info.Length(), 7) << "the list that the others read";
    EXPECT_EQ(info[3].Get<Vec3>(), Vec3(1, 0, 3));
    const auto read = Orv::ShapedFromPayload<Orv::PlaceableEmplaced>(info);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->battleId, read->consumableId, read->sourcePlayerId, read->level, read->isPremium, read->emplaceTime),
              std::tie(sent.battleId, sent.consumableId, sent.sourcePlayerId, sent.level, sent.isPremium, sent.emplaceTime));
    // The first list lacks the seventh value and the second has text where the position belongs.
    // Both give an empty result instead of a half-filled notice.
    EXPECT_FALSE(Orv::ShapedFromPayload<Orv::PlaceableEmplaced>(Orv::EventInfo_U{9, 140, 2, Vec3(1, 0, 3), 1, true}));
    EXPECT_FALSE(Orv::ShapedFromPayload<Orv::PlaceableEmplaced>(Orv::EventInfo_U{9, 140, 2, "here", 1, true, 12.5}));
}

TEST(TurretShots, DamageIsTheSumOfTheBuffsHitPointsMadePositive) {
    const BuffData plain(
        *Json::Parse(R"({"id": 1, "settings": [{"setting": 0, "value": {"min": -10, "current": -10, "max": -10}}]})"));
    const BuffData share(*Json::Parse(
        R"({"id": 2, "percentChange": true, "settings": [{"setting": 0, "value": {"min": -0.05, "current": -0.05, "max": -0.05}}]})"));
    // The plain buff gives -10 and the share -0.05 x 200 = -10; their sum of -20 is turned into 20
    // damage.
    EXPECT_EQ(TurretTower::ShotDamage({{&plain, 0, false}, {&share, 0, false}}, 200), 20);
    EXPECT_EQ(TurretTower::ShotDamage({}, 200), 0);
}

TEST(TurretShots, ExactlyOneClientAddsTheHitsWhoeverOwnsTheTurret) {
    // With three clients, actors 1 to 3 and 1 the master, the owner's client adds a player's hits and the master a bot's or those
    // of an owner who has left; a client alone adds them all.
    struct Owner {
        // The third flag marks an owner who is present as another player. With such an owner this
        // client cannot be alone in the room, so the last check is left out.
        int playerId;
        bool isBotOrGone;
        bool isAnotherPlayer;
    };
    // Owners 1 to 3 are the actors themselves, 10002 is a bot, and 4 is a player who is not among
    // the actors any more.
    for (const Owner owner : {Owner{1, false, false}, Owner{2, false, true}, Owner{3, false, true}, Owner{10002, true, false},
                              Owner{4, true, false}}) {
        SCOPED_TRACE(fmt::format("owner {}, bot or gone: {}", owner.playerId, owner.isBotOrGone));
        int adding = 0;
        // Each true adds 1. For owner 2 only actor 2 answers; for owner 4 only actor 1 does, being
        // the master.
        for (const int actor : {1, 2, 3})
            adding += TurretTower::AnswersForHits(true, actor, actor == 1, owner.playerId, owner.isBotOrGone);
        EXPECT_EQ(adding, 1) << "a turret's damage must not grow with the number of clients";
        // Outside a room the client answers even though it is not marked as master.
        EXPECT_TRUE(TurretTower::AnswersForHits(false, 1, false, owner.playerId, owner.isBotOrGone)) << "out of any room";
        if (!owner.isAnotherPlayer)
            EXPECT_TRUE(TurretTower::AnswersForHits(true, 1, true, owner.playerId, owner.isBotOrGone)) << "alone in the room";
    }
}

TEST_F(Drones, OnlyThisClientsOwnSoldierLaysADeviceWhereTheCameraLooks) {
    SceneObject& camera = range.Make("{}");
    camera.SetPosition({50, 20, 50});
    for (const auto control :
         {DummyUnit::Control::Mine, DummyUnit::Control::Remote, DummyUnit::Control::MyBot, DummyUnit::Control::RemoteBot}) {
        // Each kind of control gets its own player number.
        DummyUnit& owner = range.Spawn(static_cast<int>(control) + 1, control);
        owner.Owner().SetPosition({3, 0, 4});
        const Ray ray = UsePlaceableConsumable::PlacementRay(owner, &camera);
        // Soldiers other than this client's own use a point 1.5 above their position, (3, 0, 4)
        // becoming (3, 1.5, 4).
        const Vec3 expected = control == DummyUnit::Control::Mine ? Vec3(50, 20, 50) : Vec3(3, 1.5f, 4);
        EXPECT_NEAR(Distance(ray.origin, expected), 0, 1e-4) << static_cast<int>(control);
        // Without a camera, this client's own soldier falls back to the same point as the others.
        EXPECT_NEAR(Distance(UsePlaceableConsumable::PlacementRay(owner, nullptr).origin, Vec3(3, 1.5f, 4)), 0, 1e-4);
    }
}

TEST_F(Drones, ARemoteDroneIsPlacedBetweenTheStatesThatBracketAQuarterOfASecondAgo) {
    auto& drone = *range.Make(R"({"components": {"Drone": {}}})").GetComponent<Drone>();
    // The sending times are in milliseconds, whereas InterpolateState takes seconds. Each state
    // holds position, velocity and desired movement, in the order they are read.
    for (const auto& [sentAt, x] : {std::pair{10000, 0.f}, std::pair{10100, 2.f}}) {
        const ValueList values{Vec3(x, 1, 0), Vec3(x, 0, 0), Vec3(0, 0, x / 2)};
        StreamReader reader(values, sentAt);
        drone.OnReadStream(reader);
    }
    // 10.3 less 0.25 is 10.05, halfway between the states at 10.0 and 10.1, so each value is the
    // mean of its two: x is 1 and the desired z is 0.5.
    drone.InterpolateState(10.3);
    EXPECT_NEAR(drone.Owner().Position().x, 1, 1e-3);
    EXPECT_NEAR(drone.Velocity().x, 1, 1e-3);
    EXPECT_NEAR(drone.Desire().z, 0.5, 1e-3);
    // 10.75 lies beyond the newest state at 10.1, and the drone is not carried on past it.
    drone.InterpolateState(11);
    EXPECT_NEAR(drone.Owner().Position().x, 2, 1e-3) << "past the newest state it stays at that state";
}

TEST_F(Drones, ADroneChasesTheNearestLivingEnemyWithinItsReach) {
    auto& drone = *range.Make(R"({"components": {"Drone": {}, "DroneStrategy": {}}})").GetComponent<Drone>();
    DroneStrategy& strategy = *drone.Owner().GetComponent<DroneStrategy>();
    // The search needs the units from the services, so these have to be injected before the first
    // call.
    strategy.Inject(range.services);
    DummyUnit& dead = range.Spawn(11);
    dead.Owner().SetPosition({1, 0, 0});
    dead.isDead = true;
    DummyUnit& near = range.Spawn(12);
    near.Owner().SetPosition({10, 0, 0});
    DummyUnit& far = range.Spawn(13);
    far.Owner().SetPosition({31, 0, 0});
    // The dead unit is closer, at 1, but is passed over for the living one at 10.
    EXPECT_EQ(strategy.GetNearestEnemy(), &near);
    near.isDead = true;
    // The remaining enemy is 31 away, just out of a reach of 30.
    strategy.SetMaxSearchDistance(30);
    EXPECT_EQ(strategy.GetNearestEnemy(), nullptr);
    // Zero means no limit, not a reach of nothing, so the enemy at 31 is found again.
    strategy.SetMaxSearchDistance(0);
    EXPECT_EQ(strategy.GetNearestEnemy(), &far);

    // The owner's choice of a unit that has gone here since, as its player left, is no fault.
    strategy.SetMoveTarget(14);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace Testing
