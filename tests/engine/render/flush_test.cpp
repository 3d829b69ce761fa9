#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

using Flushes = Testing::WorldTest;

// A target is handed to the rasteriser in parts, and a part waits for the oldest still queued: many parts' worth of draws must
// all come out, in the order they were sent, with no wait left hanging.
TEST_F(Flushes, ATargetSentInManyPartsIsDrawnWholeAndInOrder) {
    world.Get<Window>().RequireContext();
    const PropertyBlock globals;
    Graphics graphics(world.GetResources().Files(), globals);
    RenderTarget target(4, 4, RenderTarget::Kind::Picture);
    Material red("Unlit", RenderState::Flat(BlendMode::Opaque));
    red.SetColor("_Color", Color(1, 0, 0, 1));
    Material blue = red;
    blue.SetColor("_Color", Color(0, 0, 1, 1));
    graphics.SetTarget(target);
    graphics.SetViewProjection(Mat4(1));
    graphics.Clear(Color(0, 0, 0, 1));

    const int covers = Graphics::kTrianglesAFlush * (Graphics::kFlushesInFlight + 3);
    for (int i = 1; i < covers; ++i) graphics.Cover(red);
    graphics.Cover(blue);
    graphics.Finish();

    EXPECT_EQ(graphics.Stats().triangles, covers);
    const auto pixels = target.ReadPixels().bytes;
    EXPECT_EQ(std::vector(pixels.begin(), pixels.begin() + 3), (std::vector<std::uint8_t>{0, 0, 255}))
        << "the last part was not drawn last";
}

}  // namespace
}  // namespace Engine
