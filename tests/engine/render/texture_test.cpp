/*
 * Checks that patching a texture changes only the texels under the patch, and that a patch
 * reaching outside the texture throws.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(TextureTest, APatchReplacesJustItsRectangle) {
    Texture texture(Bitmap(4, 3, Color::Black()));
    Bitmap patch(2, 2, Color::White());
    patch.Set(1, 1, Color{1, 0, 0, 1});
    texture.Patch({2, 1}, patch);

    const Bitmap& pixels = texture.Pixels();
    EXPECT_EQ(pixels.Get(1, 1), Color::Black());
    EXPECT_EQ(pixels.Get(2, 1), Color::White());
    // The patch starts at (2, 1), so its own texel (1, 1) lands on (3, 2), the last of the 4 by 3
    // image.
    EXPECT_EQ(pixels.Get(3, 2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(pixels.Get(3, 0), Color::Black());
}

TEST(TextureTest, APatchBeyondTheEdgeIsRefused) {
    Texture texture(Bitmap(4, 4));
    EXPECT_THROW(texture.Patch({3, 0}, Bitmap(2, 1)), std::out_of_range);
    EXPECT_THROW(texture.Patch({0, -1}, Bitmap(1, 1)), std::out_of_range);
    // Here 2 + 2 = 4 just meets the edge, which is allowed.
    EXPECT_NO_THROW(texture.Patch({2, 2}, Bitmap(2, 2)));
}

}  // namespace
}  // namespace Engine
