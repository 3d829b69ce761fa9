/*
 * Checks the way of a hit from the shell to the victim's hit points, and the registries of
 * colliders and damage zones it relies on. Hits given to the static AccumulateDamage are gathered
 * for a short while, then go out as one record per victim, attacker and shell type, either to
 * local listeners or over the network. Separate tests cover the record's byte layout, the rules
 * for changing, announcing and regenerating hit points, and which unit or zone a collider belongs
 * to. Time is simulated, so each wait in a test places it before or after a known step.
 */
#include "engine/physics/collider.h"
#include "game/combat/hits/hit_points_system.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/zones/i_damage_zone_controller.h"
#include "game/contracts/messages/hp_changed_message.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "support/firing_range.h"

namespace Testing {

namespace {

using Control = DummyUnit::Control;
using testing::ElementsAre;

// Head is listed in both zones and Pack in neither, which lets the zone test check precedence and
// the fallback. The order of the zones matters: with Legs first, Head would count as Legs.
constexpr auto kBody = R"({"components": {"DamageZoneController": {"damageZones": [
    {"type": "Head", "koefficient": 2, "colliders": ["Head"]},
    {"type": "Legs", "koefficient": 0.5, "colliders": ["Leg", "Head"]}]}}, "children": [
    {"name": "Head", "components": {"SphereCollider": {}}},
    {"name": "Leg", "components": {"BoxCollider": {}}},
    {"name": "Pack", "components": {"BoxCollider": {}}}]})";

// The name must exist in the unit's body, since the result of Find is used without a check.
Collider* Part(DummyUnit& unit, std::string_view name) {
    return unit.Owner().Find(name)->GetComponent<Collider>();
}

class HitStream : public RangeTest {
protected:
    HitStream() {
        // Hits that are handled on this client arrive here as events; those meant for another
        // client show up in range.sent instead.
        Dispatcher::Subscribe(EventId::ShellHit, range, [this](const ShellHitEvent& sent) { local.push_back(sent.hit.value()); });
        range.Make(R"({"components": {"ShellHitDispatcher": {}}})");
        // One frame lets the dispatcher start before a test calls the static AccumulateDamage,
        // which is not told which dispatcher to use.
        RunFrames(1);
    }

    // Everything but the victim, the attacker and the shell type is fixed, so only these can keep
    // two hits apart.
    static void Hit(DummyUnit& victim, int attacker, ShellType type = ShellType::Usual) {
        ShellHitDispatcher::AccumulateDamage(victim, attacker, 5, Vec3(0), type, Vec3(0), nullptr, -1, -1);
    }

    std::vector<ShellHitInfo> local;
};

TEST_F(HitStream, SendsABurstAsOneRecordWithTheFirstAmmunitionAndTheRestOfTheLastHit) {
    DummyUnit& victim = range.Spawn(2, Control::Remote, kBody);
    for (int shot = 1; shot <= 10; ++shot) {
        // The shots differ in position, direction, body part and both closing numbers, so the
        // record shows which shot each of its values came from.
        ShellHitDispatcher::AccumulateDamage(victim, 1, 12, Vec3(shot, 0, 0), ShellType::Usual, Vec3(0, shot, 0),
                                             Part(victim, shot < 10 ? "Leg" : "Head"), 100 + shot, shot);
    }
    // The burst is still being gathered at this point; the next wait takes it past the moment of
    // sending.
    RunSeconds(0.25f);
    EXPECT_TRUE(range.sent.empty());

    RunSeconds(1);
    ASSERT_EQ(range.sent.size(), 1u);
    EXPECT_EQ(range.sent[0].id, EventId::ShellHit);
    EXPECT_EQ(range.sent[0].receiver, 2);
    // Damage is the sum, 10 x 12 = 120. The zone, both vectors and 110 come from the tenth shot,
    // but the closing 1 comes from the first.
    const ShellHitInfo expected{2, 1, 120, ShellType::Usual, CritZoneType::Head, {10, 0, 0}, {0, 10, 0}, 110, 1};
    EXPECT_THAT(range.sent[0].values, ElementsAre(Box(expected)));
}

TEST_F(HitStream, KeepsAttackersAndShellTypesApartAndReachesWhoeverOwnsTheVictim) {
    DummyUnit& me = range.Spawn(1);
    DummyUnit& bot = range.Spawn(900, Control::MyBot);
    Hit(me, 2);
    Hit(me, 2, ShellType::Buff);
    Hit(me, 3);
    Hit(bot, 1);
    Hit(range.Spawn(3, Control::Remote), 1);
    // Player 3 leaves after being hit but before the record is due, so that hit has to vanish.
    range.units.Erase(3);
    RunSeconds(0.35f);
    // Three records are for me, from attacker 2 with two shell types and from attacker 3, and one
    // is for the bot, which this client handles while it is master.
    EXPECT_EQ(local.size(), 4u);
    EXPECT_TRUE(range.sent.empty());

    range.isMaster = false;
    // The player is back under the same number, yet the old hit must not be delivered to them.
    range.Spawn(3, Control::Remote);
    Hit(bot, 1);
    RunSeconds(0.35f);
    ASSERT_EQ(range.sent.size(), 1u) << "the hit on the player who left is gone";
    // A bot has no client of its own, so its hit goes to the master once this client no longer is
    // that.
    EXPECT_EQ(range.sent[0].receiver, FiringRange::kMaster);
}

TEST_F(HitStream, ASecondDispatcherRemovesItself) {
    SceneObject& second = range.Make(R"({"components": {"ShellHitDispatcher": {}}})");
    Hit(range.Spawn(1), 2);
    RunSeconds(0.35f);
    EXPECT_THAT(TakeErrors(), ElementsAre("There is more than one ShellHitDispatcher on scene. Last found deleted."));
    EXPECT_FALSE(second.GetComponent<ShellHitDispatcher>());
    // The one hit is reported once, so the removed dispatcher has not handled it as well.
    EXPECT_EQ(local.size(), 1u);
}

TEST(ShellHitInfo, TravelsAsThirteenBigEndianValues) {
    // 258 is 1 x 256 + 2, so its bytes 0, 0, 1, 2 show the byte order. The -1 values check that
    // the sign survives, as FF FF FF FF in an integer and BF 80 00 00 in a float.
    const ShellHitInfo hit{1, -1, 258, ShellType::Knife, CritZoneType::Legs, {1, 2, 0}, {0, 0, -1}, 12000, 3};
    const Bytes bytes{0,    0,    0, 1, 255,  255, 255, 255, 0,    0,    1, 2, 0, 0, 0,    7,    0, 0, 0, 2,  //
                      0x3F, 0x80, 0, 0, 0x40, 0,   0,   0,   0,    0,    0, 0,                                //
                      0,    0,    0, 0, 0,    0,   0,   0,   0xBF, 0x80, 0, 0, 0, 0, 0x2E, 0xE0, 0, 0, 0, 3};
    EXPECT_EQ(hit.Serialize(), bytes);
    EXPECT_EQ(ShellHitInfo::Deserialize(bytes), hit);
    // Thirteen values of four bytes make 52, so 51 is one byte short.
    EXPECT_THROW(ShellHitInfo::Deserialize(std::span(bytes).first(51)), MalformedBytes);
}

using HitPoints = RangeTest;

// A positive delta is damage and a negative one heals: 100 with 30 gives 70, and 90 with -20 stops
// at 100. A delta of 0 sends no message, nor does a change whose attacker is -1, though that one
// still heals.
TEST_F(HitPoints, AChangeInPlayIsClampedAndAnnouncedWithTheDeltaThatWasGiven) {
    const struct {
        int from, delta, attacker, to;
        std::size_t messages;
    } cases[] = {{100, 30, 5, 70, 1}, {100, 150, 5, 0, 1}, {90, -20, 5, 100, 1}, {90, 0, 5, 90, 0}, {90, -20, -1, 100, 0}};
    for (const auto& [from, delta, attacker, to, messages] : cases) {
        SCOPED_TRACE(fmt::format("{} by {}", delta, attacker));
        IHPSystem& health = *range.Spawn(1).HPSystem();
        MessageLog unit;
        health.AddSubscriber(unit);
        // The log already listens here, so the message counts below also prove that setting the
        // points directly is silent.
        health.SetHitPoints(from);
        health.ChangeHealth(delta, attacker, false);

        EXPECT_EQ(health.HitPoints(), to);
        EXPECT_EQ(health.MaxHitPoints(), 100);
        ASSERT_EQ(unit.heard.size(), messages);
        for (const auto& [message, parameters] : unit.heard) {
            EXPECT_EQ(message, Message::HPChanged);
            // The message keeps the delta as it was given: 150 stays 150 even though only 100
            // points were there to lose.
            EXPECT_EQ(parameters.Get<int>(0), delta);
            EXPECT_EQ(parameters.Get<int>(1), attacker);
            EXPECT_EQ(parameters.Get<Clamper>().Whole(), to);
        }
    }
}

TEST_F(HitPoints, SetUpAndFallsAreSilentAndOnlySetUpRaisesTheMaximum) {
    DummyUnit& unit = range.Spawn(1);
    IHPSystem& health = *unit.HPSystem();
    MessageLog log;
    health.AddSubscriber(log);

    health.SetHealth(130, -1, 0, false);
    // The maximum was 100 until now; set-up raises it along with the current value.
    EXPECT_EQ(unit.settings[Setting::HP], Clamper(130));
    // Each fall takes 52 here. Unlike ChangeHealth, a fall does not stop at zero, so the third one
    // leaves -26.
    for (const int left : {78, 26, -26}) {
        unit.broker.Publish(SoldierFell{-25});
        EXPECT_EQ(health.HitPoints(), left);
    }
    EXPECT_TRUE(log.heard.empty());

    // With true as its last argument a set-up call does announce itself. Its message unpacks as an
    // HPChangedMessage, so a change to that layout affects armour as well.
    health.SetArmor(20, 4, 0, true);
    ASSERT_EQ(log.heard.size(), 1u);
    EXPECT_EQ(log.heard[0].first, Message::ArmorChanged);
    EXPECT_EQ(Unpack<HPChangedMessage>(log.heard[0].second).delta, 30);
}

TEST_F(HitPoints, RegenerationWaitsAndThenStepsUpToTheMaximum) {
    DummyUnit& unit = range.Spawn(1);
    // The step of regeneration is the value kept under this setting: 88, 93, 98, and then 100
    // instead of 103.
    unit.settings.Add(Setting::AngularSpeed, Clamper(5));
    auto& health = *unit.GetComponent<HitPointsSystem>();
    health.SetHitPoints(88);
    health.RefreshHitPointsRestorer();

    // The waits add up: nothing has happened at 2.9 seconds, the first step has come by 3.2 and
    // the second by 3.7.
    for (const auto& [seconds, expected] : {std::pair{2.9f, 88}, {0.3f, 93}, {0.5f, 98}, {2.0f, 100}}) {
        RunSeconds(seconds);
        EXPECT_EQ(health.HitPoints(), expected);
    }
}

using UnitColliders = RangeTest;

TEST_F(UnitColliders, BelongToTheirFirstOwnerUntilThatIsGone) {
    auto& registry = range.services.Get<ICollidersContainer>();
    DummyUnit& first = range.Spawn(1, Control::Mine, kBody);
    DummyUnit& second = range.Spawn(2);
    const Handle<Collider> head = Part(first, "Head");

    // Spawning has already given the head to the first soldier, so this later claim is ignored
    // while that soldier exists.
    registry.AddCollidable(head, second);
    EXPECT_EQ(registry.GetCollider(head), &first);
    EXPECT_TRUE(registry.CheckOwner(head, Part(first, "Leg")));
    // CheckOwner compares the owners of two colliders, so it fails once one of them is no longer
    // registered.
    registry.RemoveCollidable(Part(first, "Leg"));
    EXPECT_FALSE(registry.CheckOwner(head, Part(first, "Leg")));

    // Just the soldier's component goes; the body and its head collider stay and can be claimed
    // again. The reference first must not be used after this.
    first.DestroyComponent();
    RunFrames(1);
    EXPECT_EQ(registry.GetCollider(head), nullptr);
    registry.AddCollidable(head, second);
    EXPECT_EQ(registry.GetCollider(head), &second) << "a pooled skeleton serves the next soldier";
}

TEST_F(UnitColliders, TakeTheFirstZoneThatListsThem) {
    DummyUnit& unit = range.Spawn(1, Control::Mine, kBody);
    const IDamageZoneController& zones = *unit.DamageZoneController();
    const std::tuple<const char*, CritZoneType, float> cases[] = {
        {"Head", CritZoneType::Head, 2}, {"Leg", CritZoneType::Legs, 0.5f}, {"Pack", CritZoneType::None, 1}};
    for (const auto& [part, type, coefficient] : cases) {
        EXPECT_EQ(zones.GetDamageZone(Part(unit, part)), type) << part;
        EXPECT_EQ(zones.GetCoefficient(Part(unit, part)), coefficient) << part;
    }
    // Head counts once although two zones list it, and Pack is not counted as it has no zone.
    EXPECT_EQ(zones.GetColliders().size(), 2u);
    // A null collider gets the neutral factor 1 and logs an error, so damage multiplied by it
    // would stay as it was.
    EXPECT_EQ(zones.GetCoefficient(nullptr), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("[DamageZoneController] collider == NULL"));
}

}  // namespace

}  // namespace Testing
