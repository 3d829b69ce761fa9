#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

using OutlinePasses = Testing::WorldTest;

// Both passes of an outline share one program: the mask, which has no width, must cover the model exactly as it stands, or the
// outline round it would be eaten into; the fill swells the model by its width.
TEST_F(OutlinePasses, TheMaskCoversTheModelAsItStandsAndTheFillSwellsIt) {
    world.Get<Window>().RequireContext();
    const PropertyBlock globals;
    Graphics graphics(world.GetResources().Files(), globals);
    RenderTarget target(16, 16, RenderTarget::Kind::Picture);
    MeshData square;
    square.positions = {{-0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}};
    square.normals = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    square.indices = {0, 1, 2, 0, 2, 3};
    const Mesh mesh(square);
    const auto covered = [&](const Material& material) {
        graphics.SetTarget(target);
        graphics.Clear(Color(0, 0, 0, 1));
        graphics.SetViewProjection(Mat4(1));
        graphics.Draw(mesh, material);
        const Bitmap pixels = target.ReadPixels();
        int count = 0;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) count += pixels.Get(x, y).r > 0.5f;
        }
        return count;
    };
    const RenderState flat = RenderState::Flat(BlendMode::Opaque);
    Material plain("Unlit", flat);
    Material mask("OutlineFill", flat);
    mask.SetColor("_OutlineColor", Color::White());
    Material fill = mask;
    fill.SetFloat("_OutlineWidth", 200);

    const int model = covered(plain);
    EXPECT_EQ(model, 64) << "the square does not cover the middle quarter";
    EXPECT_EQ(covered(mask), model) << "the mask is not the model's own shape";
    EXPECT_GT(covered(fill), model) << "the fill did not swell";
}

}  // namespace
}  // namespace Engine
