/*
 * Checks how SpacePlates moves overlapping rectangles apart and keeps them on the screen,
 * returning a lower left corner for each in the order given.
 */
#include "game/hud/indicators/plate_spacing.h"

#include <gtest/gtest.h>

namespace Orv {
namespace {

constexpr Rect kScreen{0, 0, 1280, 720};
constexpr float kGap = 4;

TEST(PlateSpacing, KeepsPlatesInsideTheScreenAndStacksThoseThatMeet) {
    struct Case {
        const char* what;
        std::vector<Rect> plates;
        std::vector<Vec2> corners;
    };
    // Y grows upwards, and earlier plates keep their place. A second plate goes to 100 + 30 + 4 =
    // 134 and keeps its x. Near the top, 680 + 34 = 714 would end at 744, past 720, so it goes
    // below, to 680 - 34 = 646.
    const Case cases[] = {
        {"apart, they stay", {{100, 100, 80, 30}, {300, 100, 80, 30}}, {{100, 100}, {300, 100}}},
        {"past the right and the top edge", {{1250, 700, 80, 30}}, {{1200, 690}}},
        {"past the left and the bottom edge", {{-20, -5, 80, 30}}, {{0, 0}}},
        {"side by side, the second goes above", {{100, 100, 80, 30}, {140, 110, 80, 30}}, {{100, 100}, {140, 134}}},
        {"three in a heap stack up",
         {{100, 100, 80, 30}, {100, 100, 80, 30}, {100, 100, 80, 30}},
         {{100, 100}, {100, 134}, {100, 168}}},
        {"under the top edge, the second goes below", {{100, 680, 80, 30}, {120, 680, 80, 30}}, {{100, 680}, {120, 646}}},
    };
    for (const Case& each : cases) EXPECT_EQ(SpacePlates(each.plates, kScreen, kGap), each.corners) << each.what;
}

TEST(PlateSpacing, LeavesAPlaceWhereTheScreenIsFull) {
    // Stacked with their gaps, forty plates would need about 1360 of height where there are 720.
    // Each must still get a corner, between 0 and 720 - 30 = 690.
    const std::vector<Rect> plates(40, Rect{600, 300, 80, 30});
    const std::vector<Vec2> corners = SpacePlates(plates, kScreen, kGap);
    ASSERT_EQ(corners.size(), plates.size());
    for (const Vec2& corner : corners) {
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.y, 690);
    }
}

}  // namespace
}  // namespace Orv
