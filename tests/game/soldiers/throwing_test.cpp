/*
 * Checks throwables from key press to effect: slot choice, cooldown, sounds, sticking, fire and
 * smoke. Most tests put an item into a slot by script, press its key, then step the game frame by
 * frame while counting sound clips, since a clip's start is the visible sign that a grenade landed
 * or burst. The steps share one running game, so each wait adds to the time that the earlier ones
 * used up.
 */
#include <set>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/throwables/smoke_screens.h"
#include "game/combat/throwables/throwables.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/soldiers/input/player_input_controller.h"
#include "support/listening.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

constexpr int kSmokeScreen = 150;
constexpr int kFireBottle = 151;
constexpr int kFragGrenade = 160;
constexpr int kStickyGrenade = 161;

class Throwing : public SoldierTest {
protected:
    /// A dummy that far ahead of the player, with all his hit points.
    SoldierController& DummyAhead(float metres) {
        SoldierController& dummy = SpawnDummy(*this, At({0, 0, metres}));
        // Full health makes Lost start from zero, so that whatever it reports later was taken by
        // the throw under test.
        dummy.HPSystem()->SetHitPoints(dummy.HPSystem()->MaxHitPoints());
        return dummy;
    }
    /// How many times a clip starts within so many seconds; each frame runs `watch` too.
    int StartsWithin(std::string_view clip, float seconds, const std::function<void()>& watch = [] {}) {
        const auto playing = [&] { return static_cast<int>(std::ranges::count(ClipsPlaying(), clip)); };
        int starts = 0;
        // Assumes 60 frames a second, so 2.5 s is 150 frames. The first count is taken before any
        // frame runs, which keeps a clip that is already playing from being counted as a start.
        for (int frame = 0, was = playing(); frame < seconds * 60; ++frame) {
            RunFrames(1);
            const int now = playing();
            // Only a rise over the last frame counts, and a clip that ends adds nothing instead of
            // cancelling a start. Counts of 0, 1, 1, 0, 1 give two starts.
            starts += std::max(now - std::exchange(was, now), 0);
            watch();
        }
        return starts;
    }
    /// How many times the sound of a grenade landing starts within so many seconds; each frame runs `watch` too.
    int ClinksWithin(float seconds, const std::function<void()>& watch = [] {}) { return StartsWithin("Clink", seconds, watch); }
    static int Lost(const SoldierController& soldier) {
        return soldier.HPSystem()->MaxHitPoints() - soldier.HPSystem()->HitPoints();
    }
};

TEST_F(Throwing, EachThrowableKeyTakesTheFirstSlotOfItsKind) {
    const IMainData& catalogue = Get<IMainData>();
    // A key that stands for no throwable must give no slot at all, so that it cannot be taken for
    // a throw.
    const std::pair<ButtonKey, std::optional<int>> cases[] = {
        {ButtonKey::Grenade, catalogue.GetSlotByType(EntityType::Offense, 0)},
        {ButtonKey::GrenadeTactics, catalogue.GetSlotByType(EntityType::Tactics, 0)},
        {ButtonKey::Slot_1, std::nullopt},
        {ButtonKey::Fire1, std::nullopt},
    };
    // The table above takes its slots from the same catalogue as the function under test, so the
    // real numbers are pinned here as well.
    EXPECT_EQ(catalogue.GetSlotByType(EntityType::Offense, 0), 15);
    EXPECT_EQ(catalogue.GetSlotByType(EntityType::Tactics, 0), 14);
    for (const auto& [key, slot] : cases) EXPECT_EQ(ThrowableSlotOfKey(key, catalogue), slot) << EnumName(key);
}

TEST_F(Throwing, TheSoldierHoldsEachThrowableReadyAfterHisFirearms) {
    std::vector<int> held;
    for (const auto& weapon : Me().UnitWeapons()) {
        // Firearms share this list and fail the cast, so only throwables are noted, in the order
        // in which the soldier holds them.
        if (const auto* throwable = dynamic_cast<const Throwable*>(weapon.Get()))
            held.push_back(throwable->InstalledConsumables().GetBattleList().front()->ID());
    }
    EXPECT_EQ(held, (std::vector{kSmokeScreen, kFireBottle, kFragGrenade, kStickyGrenade}));
    EXPECT_FALSE(dynamic_cast<const Throwable*>(Me().UnitWeapons().front().Get())) << "the firearms come first";
}

TEST_F(Throwing, AGrenadeBurstsHarmlesslyAndOnlyOnceACooldown) {
    SoldierController& near = DummyAhead(9);
    // The script stores the grenade in slot 15, the first offensive slot, which is the one that
    // key G takes.
    Play(fmt::format("carry me {} 15\n expect weapon 0\n key G", kFragGrenade));
    EXPECT_EQ(StartsWithin("Blast", 4), 1);
    EXPECT_EQ(Lost(near), 0) << "the blast is a flash and a bang";
    EXPECT_FALSE(dynamic_cast<const Throwable*>(Me().CurrentWeapon())) << "the rifle is back in hand";

    Play("key G");
    EXPECT_EQ(StartsWithin("Blast", 4), 0) << "not ready again for 20 s";

    // The first press was about 4 + 4 + 14 = 22 s ago, past the 20 s. The refused press 18 s ago
    // must not have restarted the cooldown, or this throw would fail too.
    Play("wait 14\n key G");
    EXPECT_EQ(StartsWithin("Blast", 4), 1) << "the same grenade is in hand again";
    EXPECT_EQ(Lost(near), 0);
}

TEST_F(Throwing, AGrenadeIsHeardFromTheHandToTheBlast) {
    Play(fmt::format("carry me {} 15\n expect weapon 0\n key G", kFragGrenade));
    std::vector<std::string> heard;  // Each clip once, in the order in which it was first heard.
    // The clips are gathered while the landings are counted, so both checks below describe the
    // same throw.
    const int clinks = ClinksWithin(4, [&] {
        for (const std::string& clip : ClipsPlaying()) {
            if (std::ranges::find(heard, clip) == heard.end()) heard.push_back(clip);
        }
    });
    const std::set<std::string> grenades{"Unclip", "Pin", "Whoosh", "Clink", "Blast"};
    // Other sounds of the battle may play meanwhile and would upset the exact order expected
    // below.
    std::erase_if(heard, [&](const std::string& clip) { return !grenades.contains(clip); });
    EXPECT_THAT(heard, testing::ElementsAre("Unclip", "Pin", "Whoosh", "Clink", "Blast"))
        << "taken out, the pin pulled, thrown, landing and bursting";
    EXPECT_EQ(clinks, 1) << "its first landing is heard, not the bounces after it";
}

TEST_F(Throwing, AnothersGrenadeLandsUnheardOnThisClient) {
    // The name is how the script finds this dummy to arm it and make it throw.
    DummyAhead(6).Transform().SetName("Thrower");
    Play(fmt::format("carry Thrower {} 15\n throw Thrower 15", kFragGrenade));
    EXPECT_EQ(ClinksWithin(4), 0) << "its landing is heard on the thrower's own client";
}

TEST_F(Throwing, AStickyGrenadeSticksWhereItLandsUnheardAndBurstsThere) {
    SoldierController& near = DummyAhead(7);
    Play(fmt::format("carry me {} 15\n expect weapon 0\n key G", kStickyGrenade));
    Handle<StickyGrenade> grenade;
    const int clinks = ClinksWithin(2.5f, [&] {
        // Looked up in each frame because the grenade does not exist until the throw is under way;
        // the handle keeps the last one found.
        for (const auto& thrown : Game().GetWorld().FindComponents<StickyGrenade>()) grenade = thrown;
    });
    // Stops the test here if no grenade appeared, as the checks below go through the handle.
    ASSERT_TRUE(grenade);
    EXPECT_EQ(clinks, 0) << "a sticky grenade makes no sound of landing";
    EXPECT_TRUE(grenade->HasCollided());
    EXPECT_EQ(grenade->Body().Frozen(), Freeze::All) << "it sticks to what it hit";
    // Taken before the blast, which falls in the next 3 s, so that the distance measured later
    // covers the burst itself.
    const Vec3 stuck = grenade->Owner().Position();
    EXPECT_EQ(StartsWithin("Blast", 3), 1);
    EXPECT_EQ(Lost(near), 0);
    EXPECT_LT(Length(grenade->Owner().Position() - stuck), 0.01f) << "it burst where it stuck";
    EXPECT_TRUE(grenade->Owner().IsActive()) << "and the blast leaves it there";
}

TEST_F(Throwing, AFireBottleSetsAlightWhoeverWalksIntoItsFire) {
    constexpr int kBurning = 310;
    Play(fmt::format("carry me {} 15\n expect weapon 0\n key G", kFireBottle));
    RunSeconds(3);
    const auto bottles = Game().GetWorld().FindComponents<Molotov>();
    ASSERT_EQ(bottles.size(), 1u);
    const Molotov& bottle = *bottles.front();
    ASSERT_TRUE(bottle.IsExploded()) << "it broke where it landed";
    ASSERT_EQ(std::ssize(bottle.AllFragments()), 6);
    // A fragment may be empty or inactive, so the first one that exists and is active serves as
    // the fire to walk into.
    const auto burning = std::ranges::find_if(bottle.AllFragments(),
                                              [](const auto& fragment) { return fragment && fragment->Owner().IsActive(); });
    ASSERT_NE(burning, bottle.AllFragments().end());
    // Placed 30 m off, so that he is shown not to burn before he is moved into the fire.
    SoldierController& walker = DummyAhead(30);
    EXPECT_FALSE(walker.BuffController()->AllActiveBuffs().Contains(kBurning));
    walker.Transform().SetPosition((*burning)->Owner().Position());
    RunFrames(10);
    EXPECT_TRUE(walker.BuffController()->AllActiveBuffs().Contains(kBurning));
}

TEST_F(Throwing, SmokeHidesWhatLiesInOrBehindItUntilItClears) {
    SmokeScreens& smoke = System<SmokeScreens>();
    // The screen is centred 10 m ahead, has a size of 3 and lasts 8 s. The line that ends at 6
    // stops 4 m from the centre and the one at x = 5 passes 5 m from it, so both stay clear.
    smoke.Add({0, 1, 10}, 3, 8);
    EXPECT_TRUE(smoke.Hides({0, 1, 0}, {0, 1, 20})) << "through it";
    EXPECT_TRUE(smoke.Hides({0, 1, 0}, {1, 1, 10})) << "into it";
    EXPECT_FALSE(smoke.Hides({0, 1, 0}, {0, 1, 6})) << "short of it";
    EXPECT_FALSE(smoke.Hides({5, 1, 0}, {5, 1, 20})) << "beside it";
    RunSeconds(8.1f);
    EXPECT_FALSE(smoke.Hides({0, 1, 0}, {0, 1, 20})) << "cleared";
    // A lapsed screen is removed from the list, not merely skipped by Hides.
    EXPECT_EQ(smoke.Count(), 0);
}

}  // namespace
}  // namespace Orv
