/*
 * Tests small parts of the battle HUD away from a running battle. The clock, minimap edge,
 * spectator bar and target frame are static calculations checked against tables of inputs. The
 * counter and the notification are live components, made from templates on a firing range and
 * observed while simulated seconds pass. Their classes have to be registered with the world before
 * a template names them.
 */
#include "engine/canvas/register_canvas.h"
#include "game/hud/countdown/counter.h"
#include "game/hud/minimap_kit/map.h"
#include "game/hud/notices/battle_notification.h"
#include "game/hud/sight/item_battle_target_lock.h"
#include "game/hud/spectator/wnd_battle_spectator.h"
#include "game/hud/timer/wnd_battle_settings.h"
#include "support/firing_range.h"

namespace Testing {
namespace {

using Orv::Tamric::Minimap;

class BattleTimer : public WorldTest {};

TEST_F(BattleTimer, ReadsMinutesAndSecondsAndKeepsTheLastForATimeBelowZero) {
    // The order matters. Below zero the last text is kept, so -3 reads 10:00 because 600 came just
    // before it. Zero is still a valid time and reads 00:00.
    const std::pair<int, const char*> cases[] = {{125, "02:05"}, {59, "00:59"}, {600, "10:00"}, {-3, "10:00"}, {0, "00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(WndBattleSettings::CalcTimeRemaining(seconds), text) << seconds;
}

TEST(MinimapEdge, HoldsMarkersInsideTheCircleAndPushesNearOnesOutToOne) {
    struct Case {
        Vec2 offset;
        float radius;
        Vec2 expected;
    };
    // The direction is kept and just the length changes: (0.3, 0.4) is 0.5 long and is doubled to
    // 1, (300, 400) is 500 long and is cut to 100. A zero offset has no direction to push along,
    // so it stays. When the two limits conflict, the radius wins.
    const Case cases[] = {
        {{0, 0}, 100, {0, 0}},              // on top of the reference
        {{0.3f, 0.4f}, 100, {0.6f, 0.8f}},  // nearer than 1
        {{30, 40}, 100, {30, 40}},          // inside
        {{300, 400}, 100, {60, 80}},        // beyond the edge
        {{3, 4}, 0.5f, {0.3f, 0.4f}},       // a panel too small for the nearest distance: the edge holds
    };
    for (const auto& [offset, radius, expected] : cases) {
        const Vec2 placed = Minimap::InsideCircle(offset, radius);
        EXPECT_NEAR(placed.x, expected.x, 1e-4f) << offset.x << "," << offset.y << " in " << radius;
        EXPECT_NEAR(placed.y, expected.y, 1e-4f) << offset.x << "," << offset.y << " in " << radius;
    }
}

TEST(SpectatorBar, SlidesToRedAsHealthFallsAndRoundsItsNumbersHalfToEven) {
    const Color green{0, 1, 0, 1};
    const Color half = WndBattleSpectator::BarColorAt(green, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.g, 0.5f);
    // Health outside 0 to 1 is clamped: 1.5 gives the full colour and -1 gives pure red.
    EXPECT_EQ(WndBattleSpectator::BarColorAt(green, 1.5f), green);
    EXPECT_FLOAT_EQ(WndBattleSpectator::BarColorAt(green, -1).r, 1);

    // Halves go to the even neighbour: 12.5 to 12, 13.5 to 14, 0.5 to 0. Rounding halves up would
    // show 13 and 1. The maximum is rounded as well, 99.5 to 100.
    const std::pair<Clamper, const char*> cases[] = {
        {{0, 12.5f, 99.5f}, "12/100"}, {{0, 13.5f, 100}, "14/100"}, {{0, 0.5f, 100}, "0/100"}};
    for (const auto& [health, text] : cases) EXPECT_EQ(WndBattleSpectator::HealthText(health), text);
}

TEST(TargetLockFrame, SizesItsCornersByHalfTheSmallerSideWithinTenAndForty) {
    // Half of 30 is 15 and fits. Half of 100 is 50 and is cut to 40; half of 8 is 4 and is raised
    // to 10.
    const std::pair<Vec2, float> cases[] = {{{30, 100}, 15}, {{100, 200}, 40}, {{8, 8}, 10}};
    for (const auto& [size, corner] : cases) {
        EXPECT_EQ(ItemBattleTargetLock::CornerSizeFor(size, Clamper(10, 40, 40)), corner) << size.x << "x" << size.y;
    }
}

class Countdown : public RangeTest {
protected:
    Countdown() {
        world.GetResources().Classes().Add<Counter>();
        counter = range.Make(R"({"components": {"Counter": {}}})").GetComponent<Counter>();
        // The subscription is kept in the fixture, together with the count that its handler raises
        // through this.
        listening = counter->OnStop.Subscribe([this] { ++stops; });
    }

    Counter* counter = nullptr;
    int stops = 0;
    Subscription listening;
};

TEST_F(Countdown, ReachesZeroAndStopsOnceSoManySecondsAfterTheStart) {
    counter->StartTimer(3, false);
    EXPECT_EQ(counter->CurrentCount(), 3);
    RunSeconds(2.9f);
    EXPECT_EQ(stops, 0);
    // With a tenth of a second left the count still reads 1, so it rounds up and reaches zero only
    // at the end.
    EXPECT_EQ(counter->CurrentCount(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(counter->IsActive());
    // Time beyond the end must not report the stop again.
    RunSeconds(2);
    EXPECT_EQ(stops, 1);
}

TEST_F(Countdown, StopsAtOnceFromZeroAndRestartsWithoutAWordFromTheOldCount) {
    counter->StartTimer(0, false);
    // The stop is reported from inside StartTimer, before any time has run.
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(counter->IsActive()) << "it is marked running after its first step";
    counter->StartTimer(5, false);
    RunSeconds(2);
    // Restarted 2 seconds into a count of 5. The new count ends at 4 seconds and the old one would
    // have ended at 5; the last wait runs past that to show it is silent.
    counter->StartTimer(2, false);
    RunSeconds(2.1f);
    EXPECT_EQ(stops, 2);
    RunSeconds(4);
    EXPECT_EQ(stops, 2);
}

TEST_F(Countdown, MovedToItsEndAfterAStopItStillStopsOnce) {
    counter->StartTimer(5, false);
    counter->StopTimer();
    EXPECT_FALSE(counter->IsActive());
    counter->MoveToEnd();
    // One stop in all for StopTimer and MoveToEnd together. The 6 seconds that follow outlast the
    // original 5.
    EXPECT_EQ(stops, 1);
    RunSeconds(6);
    EXPECT_EQ(stops, 1);
}

class Notices : public RangeTest {
protected:
    Notices() {
        RegisterCanvas(world);
        world.GetResources().Classes().Add<BattleNotification>();
    }

    BattleNotification& Make() {
        return *range
                    .Make(
                        R"({"components": {"Rect": {}, "BattleNotification": {"text": "Body/Text", "icon": "Body/Icon", "group": "Body"}},
                              "children": [{"name": "Body", "components": {"Rect": {}, "Group": {}},
                                            "children": [{"name": "Text", "components": {"Rect": {}, "Text": {}}},
                                                         {"name": "Icon", "components": {"Rect": {}, "Image": {}}}]}]})")
                    .GetComponent<BattleNotification>();
    }
};

TEST_F(Notices, ShowOneAfterAnotherEachForThreeSecondsFadingInTheLastOfThem) {
    // Sent before any notice component exists, so it must be dropped and not queued for the one
    // made next.
    BattleNotification::ShowNotification("dropped", nullptr);
    BattleNotification& notice = Make();
    EXPECT_FALSE(notice.IsShown());
    for (const char* text : {"first", "second", "third"}) BattleNotification::ShowNotification(text, nullptr);
    EXPECT_TRUE(notice.IsShown());
    // The first text is on show at once and no longer counts as waiting.
    EXPECT_EQ(notice.Waiting(), 2) << "a notice that came with none to show it is gone";
    RunSeconds(1.9f);
    EXPECT_FLOAT_EQ(notice.Alpha(), 1);
    RunSeconds(0.6f);
    // Whole for 2 seconds, then falling by half a second: at 2.5 seconds 1 - 0.5 * 0.5 = 0.75, and
    // at 2.95 about 0.52. At 3 seconds the next notice takes over.
    EXPECT_NEAR(notice.Alpha(), 0.75f, 0.02f);
    RunSeconds(0.45f);
    EXPECT_NEAR(notice.Alpha(), 0.52f, 0.02f) << "half faded when it goes";
    RunSeconds(0.1f);
    EXPECT_EQ(notice.Waiting(), 1);
    EXPECT_FLOAT_EQ(notice.Alpha(), 1) << "the next starts whole";
    // Brings the total to 9.05 seconds, just past three notices of 3 seconds each.
    RunSeconds(6);
    EXPECT_EQ(notice.Waiting(), 0);
    EXPECT_FALSE(notice.IsShown());
}

}  // namespace
}  // namespace Testing
