/*
 * Checks how an emblem's position in the list becomes an offset, with cells of 0.25 by 0.5 in a
 * grid of 4 columns and 2 rows.
 */
#include <gtest/gtest.h>

#include "game/clans/clan_visual_settings.h"

namespace Testing {
namespace {

using namespace Orv;

TEST(ClanFlag, EmblemsFillTheGridRowByRowAndTheDefaultTakesTheNextCell) {
    ClanVisualSettings settings;
    settings.Set({0.25f, 0.5f}, {0, 0}, {4, 2}, {"a", "b", "c", "d", "e"});
    Vec2 at(0);
    // Counting from 0, "e" is 4: column 4 % 4 = 0, row 4 / 4 = 1.
    EXPECT_TRUE(settings.GetLocation("e", at));
    EXPECT_EQ(at, Vec2(0, 0.5f));
    EXPECT_FALSE(settings.GetLocation("unknown", at));
    EXPECT_EQ(at, Vec2(0.25f, 0.5f)) << "an unknown emblem shows the default one, in cell 5";

    settings.Set({0.25f, 0.5f}, {0, 0}, {4, 2}, {"a", "b", "c", "d", "e", "f", "g", "h"});
    EXPECT_TRUE(settings.GetLocation("h", at));
    EXPECT_EQ(at, Vec2(0.75f, 0.5f));
    EXPECT_FALSE(settings.GetLocation("unknown", at));
    EXPECT_EQ(at, Vec2(0, 0)) << "a full grid has no default cell: the first cell stands in";
}

}  // namespace
}  // namespace Testing
