#include <string>

#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

using SpriteSheets = Testing::WorldTest;

// A sprite sheet is drawn by the plain unlit program: `_MainTex_ST` picks its frame, and a material that gives none draws the
// whole image, as every other unlit one does.
TEST_F(SpriteSheets, TheUnlitProgramDrawsTheFrameThatTheScaleAndOffsetPick) {
    world.Get<Window>().RequireContext();
    const PropertyBlock globals;
    Graphics graphics(world.GetResources().Files(), globals);
    RenderTarget target(2, 1, RenderTarget::Kind::Picture);
    Material sheet("Unlit", RenderState::Flat(BlendMode::Opaque));
    Bitmap image(2, 1, Color(1, 0, 0, 1));
    image.Set(1, 0, Color(0, 0, 1, 1));
    sheet.SetTexture("_MainTex", std::make_shared<Texture>(std::move(image), Sampling{.smooth = false}));
    // Each pixel of the target, left to right: R for red, B for blue.
    const auto drawn = [&] {
        graphics.SetTarget(target);
        graphics.SetViewProjection(Mat4(1));
        graphics.Cover(sheet);
        const Bitmap pixels = target.ReadPixels();
        std::string colours;
        for (int x = 0; x < pixels.width; ++x) {
            const Color colour = pixels.Get(x, 0);
            colours += colour.r == 1 && colour.b == 0 ? 'R' : colour.r == 0 && colour.b == 1 ? 'B' : '?';
        }
        return colours;
    };

    EXPECT_EQ(drawn(), "RB") << "the whole image was not drawn";
    sheet.SetVector("_MainTex_ST", Vec4(0.5f, 1, 0.5f, 0));
    EXPECT_EQ(drawn(), "BB") << "the right-hand frame was not picked";
    sheet.SetVector("_MainTex_ST", Vec4(0.5f, 1, 0, 0));
    EXPECT_EQ(drawn(), "RR") << "the left-hand frame was not picked";
}

}  // namespace
}  // namespace Engine
