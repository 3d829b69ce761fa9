#include <cstdlib>

#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

constexpr int kTextureSide = 16;

/// A picture whose mipmaps all differ: a ramp each way, with a checker over it that only the largest level shows.
Bitmap Pattern() {
    Bitmap pixels(kTextureSide, kTextureSide);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            const auto at = (static_cast<std::size_t>(y) * kTextureSide + x) * 4;
            pixels.bytes[at] = static_cast<std::uint8_t>(x * 12 + (x + y) % 2 * 60);
            pixels.bytes[at + 1] = static_cast<std::uint8_t>(y * 15);
            pixels.bytes[at + 2] = static_cast<std::uint8_t>((x + y) % 2 * 200);
            pixels.bytes[at + 3] = 255;
        }
    }
    return pixels;
}

/// Draws textures over a target of the texture's size, so that one pixel stands for one texel of the largest level.
struct TextureLevels : Testing::WorldTest {
    TextureLevels() { world.Get<Window>().RequireContext(); }

    Bitmap Drawn(const std::shared_ptr<Texture>& texture, int reduction) {
        PropertyBlock picture;
        picture.SetTexture("_MainTex", texture);
        graphics.SetTextureReduction(reduction);
        graphics.SetTarget(target);
        graphics.SetViewProjection(Mat4(1));
        graphics.Cover(unlit, &picture);
        return target.ReadPixels();
    }

    static std::shared_ptr<Texture> Mipmapped() {
        return std::make_shared<Texture>(Pattern(), Sampling{.smooth = true, .mipmaps = true});
    }

    static int LargestDifference(const Bitmap& a, const Bitmap& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.bytes.size(); ++i) largest = std::max(largest, std::abs(a.bytes[i] - b.bytes[i]));
        return largest;
    }

    PropertyBlock globals;
    Graphics graphics{world.GetResources().Files(), globals};
    RenderTarget target{kTextureSide, kTextureSide, RenderTarget::Kind::Picture};
    Material unlit{"Unlit", RenderState::Flat(BlendMode::Opaque)};
};

// Low skips the two largest mipmaps of a texture, and a texture that can paint its pixels again stores only the rest; a later
// switch to High must bring the skipped levels back, and Low must look as it did when every level was stored.
TEST_F(TextureLevels, AReducedTextureStoresOnlyWhatIsSampledAndGetsItsLevelsBackAtFullQuality) {
    int repaints = 0;
    const auto repainting = Mipmapped();
    repainting->ForgetPixelsOnUpload([&] {
        ++repaints;
        return std::vector{Pattern()};
    });
    const auto keeping = Mipmapped();
    const auto forgetting = Mipmapped();
    forgetting->ForgetPixelsOnUpload();

    const Bitmap low = Drawn(repainting, 2);
    EXPECT_EQ(repainting->StoredReduction(), 2) << "the levels that Low never samples are still stored";
    EXPECT_LE(LargestDifference(low, Drawn(forgetting, 2)), 1) << "Low looks other than with every level stored";
    EXPECT_EQ(forgetting->StoredReduction(), 0) << "a texture that cannot paint its pixels again gave up levels for good";
    EXPECT_LE(LargestDifference(low, Drawn(keeping, 2)), 1);
    EXPECT_EQ(keeping->StoredReduction(), 2);

    const Bitmap full = Pattern();
    EXPECT_EQ(LargestDifference(Drawn(repainting, 0), full), 0) << "the largest level did not come back";
    EXPECT_EQ(repainting->StoredReduction(), 0);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(LargestDifference(Drawn(keeping, 0), full), 0);
    EXPECT_EQ(LargestDifference(Drawn(forgetting, 0), full), 0);

    // Back at Low the levels go again, and drawing on at one quality paints nothing more.
    EXPECT_EQ(LargestDifference(Drawn(repainting, 2), low), 0);
    Drawn(repainting, 2);
    EXPECT_EQ(repainting->StoredReduction(), 2);
    EXPECT_EQ(repaints, 2);
}

}  // namespace
}  // namespace Engine
