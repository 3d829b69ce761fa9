/*
 * Packs blocks into a texture of limited width and height, and checks both a layout that fits and
 * requests at the edge of fitting. The corners come back in the order of the patches given,
 * whatever order they were placed in, so both lists share an index.
 */
#include "engine/render/patch_layout.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Strict comparisons let blocks share an edge: one that ends at x = 20 does not overlap one that
// starts there.
bool Overlap(glm::ivec2 a, glm::ivec2 aSize, glm::ivec2 b, glm::ivec2 bSize) {
    return a.x < b.x + bSize.x && b.x < a.x + aSize.x && a.y < b.y + bSize.y && b.y < a.y + aSize.y;
}

TEST(PatchLayoutTest, KeepsEveryBlockApartAndInsideATextureOnlyAsTallAsTheyNeed) {
    const std::vector<Patch> patches{
        {{0, 0}, {30, 10}}, {{900, 40}, {20, 40}}, {{5, 5}, {64, 25}}, {{7, 7}, {1, 1}}, {{0, 0}, {60, 12}}};
    const std::optional<PatchLayout> layout = LayOutPatches(patches, 100, 1000, 16);
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->corners.size(), patches.size());
    for (size_t a = 0; a < patches.size(); ++a) {
        const glm::ivec2 corner = layout->corners[a];
        EXPECT_GE(corner.x, 0);
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.x + patches[a].size.x, layout->size.x) << a;
        EXPECT_LE(corner.y + patches[a].size.y, layout->size.y) << a;
        for (size_t b = 0; b < a; ++b)
            EXPECT_FALSE(Overlap(corner, patches[a].size, layout->corners[b], patches[b].size)) << a << " and " << b;
    }
    // The tallest first: a row 40 high (20 and 64 wide) and one 12 high (60, 30 and 1 wide), rounded up to steps of 16.
    EXPECT_EQ(layout->size, glm::ivec2(100, 64));
}

TEST(PatchLayoutTest, GivesNothingForWhatItCannotHold) {
    struct Case {
        std::vector<Patch> patches;
        int height;
        bool fits;
    };
    // A block 101 wide exceeds the width of 100. Widths 50 and 60 need two rows, 120 high in all,
    // while 50 and 50 fill one row exactly. Heights 60 and 90 would round up to 64 and 128, so
    // they are held to the limits of 60 and 100.
    for (const Case& c : {Case{{{{0, 0}, {101, 1}}}, 1000, false}, Case{{{{0, 0}, {50, 60}}, {{0, 0}, {60, 60}}}, 100, false},
                          Case{{{{0, 0}, {50, 60}}, {{0, 0}, {50, 60}}}, 60, true}, Case{{{{0, 0}, {100, 90}}}, 100, true}}) {
        const std::optional<PatchLayout> layout = LayOutPatches(c.patches, 100, c.height, 64);
        EXPECT_EQ(layout.has_value(), c.fits) << c.patches.size() << " blocks within " << c.height;
        // Rounding up to whole steps never makes it taller than allowed.
        if (layout) EXPECT_LE(layout->size.y, c.height);
    }
}

}  // namespace
}  // namespace Engine
