/*
 * Checks how throwables fly, how their hits are gathered and sent, and how copies on other clients
 * follow the owner's. The arc tests are plain arithmetic and need no scene. For hits, damage is
 * put into a table that a dispatcher component empties at an interval, and the fixture collects
 * what comes out. The stream tests keep an owner's object and a copy side by side and pass the
 * state between them by hand, so nothing reaches the copy before it is told.
 */
#include "game/combat/throwables/throwables.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/combat/throwables/ballistics.h"
#include "game/combat/throwables/throwable_hit.h"
#include "game/combat/throwables/throwable_hit_dispatcher.h"
#include "game/contracts/game_data/i_game_data.h"
#include "support/firing_range.h"

namespace Testing {
namespace {

using Control = DummyUnit::Control;
constexpr Vec3 kGravity{0, -9.81f, 0};

TEST(Ballistics, ArcsReachWhatIsInRangeAndNothingBeyond) {
    float angle = 0;
    EXPECT_TRUE(Ballistics::CalculateTrajectory({0, 0, 0}, {10, 0, 0}, 20, angle, kGravity.y));
    // The sine of twice the angle is 9.81 * 10 / 20² = 0.245, which gives 7.1 degrees, and aiming
    // up is negative. The longest reach is 20² / 9.81 = 40.77 m, so 100 m fails, and the angle is
    // then still set, to -45.
    EXPECT_NEAR(angle, -7.1f, 0.05f);
    EXPECT_FALSE(Ballistics::CalculateTrajectory({0, 0, 0}, {100, 0, 0}, 20, angle, kGravity.y));
    EXPECT_EQ(angle, -45);
    EXPECT_NEAR(Ballistics::CalculateMaxRange(20, kGravity.y), 40.77f, 0.01f);

    // The flight lasts 2 * 10 / 9.81 = 2.04 s, which at a point every 0.02 s makes 102. With a
    // limit of 1 s it is cut to 50.
    EXPECT_EQ(Ballistics::GetBallisticPath({0, 0, 0}, {1, 0, 0}, 10, 0.02f, 10, kGravity).size(), 102u);
    EXPECT_TRUE(Ballistics::GetBallisticPath({0, 0, 0}, {0, 1, 0}, 10, 0.02f, 10, kGravity).empty())
        << "straight up there is no time of flight";
    EXPECT_EQ(Ballistics::GetBallisticPath({0, 0, 0}, {1, 0, 0}, 10, 0.02f, 1, kGravity).size(), 50u) << "at most the time";
}

class ThrowableHits : public RangeTest {
protected:
    ThrowableHits() {
        // Subscribed before a dispatcher is made, so that no flush is missed.
        Dispatcher::Subscribe(EventId::ThrowableHit, range, [this](const ThrowableHit& hit) { local.push_back(hit); });
    }

    // Call it after setting the interval, as both tests do, so that the dispatcher starts with the
    // right one. The frame lets the new component start.
    void Flushing() {
        range.Make(R"({"components": {"ThrowableHitDispatcher": {}}})");
        RunFrames(1);
    }

    std::vector<ThrowableHit> local;
};

TEST_F(ThrowableHits, HitsOfOneThrowAreSummedAndGoToWhoeverOwnsTheVictim) {
    IGameData::Options().shellHitSyncInterval = 0.3f;
    Flushing();
    DummyUnit& bot = range.Spawn(900, Control::MyBot);
    DummyUnit& me = range.Spawn(1);
    ThrowableHitDispatcher::AccumulateDamage(world, me, 3, 40, {1, 0, 0}, ThrowableType::HEGrenade);
    // The same victim, thrower and kind as the line before, so the two become one hit of 40 + 40 =
    // 80 at the later position.
    ThrowableHitDispatcher::AccumulateDamage(world, me, 3, 40, {2, 0, 0}, ThrowableType::HEGrenade);
    ThrowableHitDispatcher::AccumulateDamage(world, bot, 3, 7, {0, 0, 0}, ThrowableType::Molotov);
    RunSeconds(0.35f);
    ASSERT_EQ(local.size(), 2u) << "this client owns both victims, the bot as master";
    EXPECT_EQ(local[0].victimId, 1);
    EXPECT_EQ(local[0].damage, 80);
    EXPECT_EQ(local[0].attackerId, 3);
    EXPECT_EQ(local[0].type, ThrowableType::HEGrenade);
    EXPECT_EQ(local[0].position, Vec3(2, 0, 0));
    // The hits come out in the order in which their victims were first hurt, not in that of
    // spawning: the bot was made first.
    EXPECT_EQ(local[1].victimId, 900);
    EXPECT_TRUE(ThrowableHitDispatcher::Pending(world).empty());

    local.clear();
    RunSeconds(0.35f);
    EXPECT_TRUE(local.empty()) << "an empty table sends nothing";
}

TEST_F(ThrowableHits, AStreamWithoutAPeriodFlushesOnceAFrame) {
    IGameData::Options().shellHitSyncInterval = 0;
    Flushing();
    DummyUnit& me = range.Spawn(1);
    ThrowableHitDispatcher::AccumulateDamage(world, me, 2, 5, {0, 0, 0}, ThrowableType::Sticky);
    RunFrames(1);
    EXPECT_EQ(local.size(), 1u);
    RunFrames(3);
    // The table was emptied by the first flush, so three more frames add nothing.
    EXPECT_EQ(local.size(), 1u);
}

using ThrowableStreams = RangeTest;

/// What one copy of a throwable writes, read by another.
template <class Kind>
void Tell(Kind& from, Kind& to) {
    ValueList values;
    // The copy reads from the first value on, so it has to take the values in the order in which
    // the owner writes them.
    from.OnWriteStream(values);
    StreamReader reader(values, 0);
    to.OnReadStream(reader);
}

TEST_F(ThrowableStreams, TheOthersCopiesOfAFireBottleBurstWhenTheOwnersDoes) {
    auto& owners = *range.Make(R"({"components": {"Molotov": {}}})").GetComponent<Molotov>();
    auto& theirs = *range.Make(R"({"components": {"Molotov": {}}})").GetComponent<Molotov>();
    RunFrames(1);
    Tell(owners, theirs);
    EXPECT_FALSE(theirs.IsExploded());
    EXPECT_NE(theirs.Body().Frozen(), Freeze::All) << "it still rides in the hand";

    owners.HitSomething(*range.Make(R"({"components": {"BoxCollider": {}}})").GetComponent<Collider>());
    // The owner's bottle bursts at the touch itself, its copy at the next message and not before.
    EXPECT_TRUE(owners.IsExploded());
    Tell(owners, theirs);
    EXPECT_TRUE(theirs.IsExploded());
    EXPECT_EQ(theirs.Body().Frozen(), Freeze::All) << "it has burst where it lies";
}

using FireFragments = CatalogueRangeTest;

TEST_F(FireFragments, FlamesDieOutASecondBeforeTheSmoke) {
    SceneObject& fragment = range->Make(R"({"base": "Consumables/Throwables/FireFragment"})");
    fragment.GetComponent<StickyMolotov>()->SetBurningTime(8);
    // The burning time of 8 is the smoke's, and the flames get 8 - 1 = 7.
    EXPECT_EQ(fragment.Find("Flames")->GetComponent<ParticleSystem>()->settings.duration, 7);
    EXPECT_EQ(fragment.Find("Smoke")->GetComponent<ParticleSystem>()->settings.duration, 8);
}

TEST_F(ThrowableStreams, TheOthersCopiesOfAKnifeStopOnceTheOwnersHasStuck) {
    auto& owners = *range.Make(R"({"components": {"Knife": {}}})").GetComponent<Knife>();
    auto& theirs = *range.Make(R"({"components": {"Knife": {}}})").GetComponent<Knife>();
    RunFrames(1);
    theirs.Body().SetFrozen(Freeze::None);
    // The copy is set free and moving, so that the stop further down is a real change and not the
    // state it began in.
    theirs.Body().SetVelocity({0, 0, 12});
    Tell(owners, theirs);
    RunFrames(3);
    EXPECT_FALSE(theirs.HasCollided());
    EXPECT_NE(theirs.Body().Frozen(), Freeze::All);

    // Written by hand, this message says that the owner's knife has stuck without a collision
    // having to be staged.
    ValueList stuck{Value(true)};
    StreamReader reader(stuck, 0);
    theirs.OnReadStream(reader);
    RunFrames(3);
    EXPECT_TRUE(theirs.HasCollided());
    EXPECT_EQ(theirs.Body().Frozen(), Freeze::All);
    EXPECT_EQ(theirs.Body().Velocity(), Vec3(0));
}

}  // namespace
}  // namespace Testing
