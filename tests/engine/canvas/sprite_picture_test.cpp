#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/register_canvas.h"
#include "engine/render/register_render.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/window/register_window.h"
#include "engine/window/window.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

class SpritePicture : public Testing::WorldTest {
protected:
    SpritePicture() {
        RegisterWindow(world);
        RegisterRender(world);
        RegisterCanvas(world);
        world.Get<Window>().SetSize(64, 36);
    }

    /// An image that fills the screen and keeps no aspect.
    Image& Show() {
        SceneObject& root = Make(R"({"components": {"Canvas": {}}, "children": [
            {"name": "Picture", "components": {"Rect": {"margin": 0}, "Image": {"keepAspect": false}}}]})");
        return *root.FindDescendant("Picture")->GetComponent<Image>();
    }

    /// The colour at a share of the screen's width and height: R, G or B, or ? for another.
    char At(Vec2 share = {0.5f, 0.5f}) {
        const Bitmap pixels = world.Get<RenderSystem>().Screenshot();
        const Color colour = pixels.Get(int(share.x * float(pixels.width)), int(share.y * float(pixels.height)));
        if (colour.r > 0.9f && colour.g < 0.1f && colour.b < 0.1f) return 'R';
        if (colour.g > 0.9f && colour.r < 0.1f && colour.b < 0.1f) return 'G';
        if (colour.b > 0.9f && colour.r < 0.1f && colour.g < 0.1f) return 'B';
        return '?';
    }
};

// A sheet of three upright stripes: red, green, blue.
TEST_F(SpritePicture, AnImageShowsOnlyItsSpritesRectangleOfTheSheet) {
    Bitmap stripes(3, 1);
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int x = 0; x < 3; ++x) stripes.Set(x, 0, colours[x]);
    Image& image = Show();
    const auto sheet = std::make_shared<Texture>(std::move(stripes), Sampling{.smooth = false});

    const std::pair<Rect, char> cases[] = {{{0, 0, 1, 1}, 'R'}, {{1, 0, 1, 1}, 'G'}, {{2, 0, 1, 1}, 'B'}, {{0, 0, 3, 1}, 'G'}};
    for (const auto& [rect, middle] : cases) {
        image.SetSprite(std::make_shared<Sprite>(sheet, rect, rect.Size() / 2.0f));
        RunFrames(1);
        EXPECT_EQ(At(), middle) << rect.x << " " << rect.width;
    }
}

// Rows count from the texture's first, the top of a picture file, as its texture coordinates do.
TEST_F(SpritePicture, ARectangleCountsRowsFromTheTopOfThePicture) {
    Bitmap rows(1, 2);
    rows.Set(0, 0, {1, 0, 0, 1});
    rows.Set(0, 1, {0, 0, 1, 1});
    Image& image = Show();
    const auto sheet = std::make_shared<Texture>(std::move(rows), Sampling{.smooth = false});
    image.SetSprite(std::make_shared<Sprite>(sheet));
    RunFrames(1);
    const char top = At({0.5f, 0.1f}), bottom = At({0.5f, 0.9f});
    ASSERT_EQ(std::string() + top + bottom, "RB") << "the screenshot's rows run from the top";
    image.SetSprite(std::make_shared<Sprite>(sheet, Rect{0, 0, 1, 1}, Vec2(0.5f)));
    RunFrames(1);
    EXPECT_EQ(At(), 'R');
    image.SetSprite(std::make_shared<Sprite>(sheet, Rect{0, 1, 1, 1}, Vec2(0.5f)));
    RunFrames(1);
    EXPECT_EQ(At(), 'B');
}

}  // namespace
}  // namespace Engine
