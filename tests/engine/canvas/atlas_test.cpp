#include "engine/canvas/paint/atlas.h"

#include <gtest/gtest.h>

#include "engine/canvas/sprite.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

TEST(Atlas, AScreenThatOutgrowsTheFirstSheetIsPaintedWholeOnALargerOne) {
    // The first sheet is small, for the screens at 1280x720: a larger window can need more room than it has.
    Atlas atlas;
    const int side = atlas.Sheet()->Width();
    const Sprite square(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    const auto paint = [&] {
        std::vector<Atlas::Entry> entries;
        for (int index = 0; index < 3; ++index) entries.push_back(atlas.FindSprite(square, side - 8 + index, side / 2));
        return entries;
    };
    paint();
    EXPECT_TRUE(atlas.IsFull()) << "three halves of the sheet do not fit";
    atlas.Reset();
    EXPECT_EQ(atlas.Sheet()->Width(), 2 * side);
    for (const Atlas::Entry& entry : paint()) EXPECT_EQ(entry.pixels.height, static_cast<float>(side / 2));
    EXPECT_FALSE(atlas.IsFull());
}

}  // namespace
}  // namespace Engine
