/*
 * Compares sprite measurements that are shares of the whole texture with values worked out by
 * hand, for a cut-out picture, a whole texture and an SVG drawing. A null sprite has a ratio of 1.
 */
#include "engine/canvas/sprite_extensions.h"

#include <gtest/gtest.h>

#include "engine/canvas/sprite.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

std::shared_ptr<Texture> Blank(int width, int height) {
    return std::make_shared<Texture>(Bitmap(width, height));
}

TEST(SpriteExtensions, MeasureTheRectangleAndPivotAgainstTheTexture) {
    struct Case {
        const char* what;
        Sprite sprite;
        float ratio, area;
        Rect rect;
        Vec2 pivot, centre;
    };
    // For the cut-out, the ratio is 64 / 32 = 2 and the area 64 * 32 / (256 * 128) = 1/16. The
    // pivot is divided by the texture's size without adding the rectangle's corner, 48 / 256 =
    // 0.1875, while the centre does include it, (32 + 32) / 256 = 0.25.
    const Case cases[] = {
        {"a 64x32 picture of a 256x128 sheet",
         Sprite(Blank(256, 128), {32, 0, 64, 32}, {48, 16}),
         2,
         1.0f / 16,
         {0.125f, 0, 0.25f, 0.25f},
         {0.1875f, 0.125f},
         {0.25f, 0.125f}},
        {"a whole texture", Sprite(Blank(1920, 1080)), 1920.0f / 1080, 1, {0, 0, 1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"a drawing", Sprite(R"(<svg width="40" height="50"/>)"), 0.8f, 1, {0, 0, 1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SpriteExtensions::GetRatio(&c.sprite), c.ratio) << c.what;
        EXPECT_FLOAT_EQ(SpriteExtensions::GetRelativeRectArea(c.sprite), c.area) << c.what;
        EXPECT_EQ(SpriteExtensions::GetRelativeRect(c.sprite), c.rect) << c.what;
        EXPECT_EQ(SpriteExtensions::GetPivotUV(c.sprite), c.pivot) << c.what;
        EXPECT_EQ(SpriteExtensions::GetCenterUV(c.sprite), c.centre) << c.what;
    }
    EXPECT_EQ(SpriteExtensions::GetRatio(nullptr), 1) << "no sprite";
}

}  // namespace
}  // namespace Engine
