/*
 * Writes a small atlas of frames to bytes and reads it back, both directly and as a texture loaded
 * from the world's resources. Then it damages copies of those bytes one field at a time and
 * expects each to be refused with its own message.
 */
#include "engine/render/frame_atlas.h"

#include "engine/core/bytes.h"
#include "engine/render/register_render.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

/// Two frames of 2x1 pixels, each pixel of its own colour.
Bitmap TwoFrames() {
    // Red rises by 0.25 from pixel to pixel and alpha alternates between 0 and 1, so a swapped
    // pixel or a lost alpha changes the bytes.
    Bitmap pixels(4, 1);
    for (int x = 0; x < 4; ++x) pixels.Set(x, 0, Color{0.25f * static_cast<float>(x), 0.5f, 1, x % 2 ? 1.0f : 0.0f});
    return pixels;
}

constexpr Rect kBox{-2, -0.5f, 4, 8};

struct FrameAtlases : Testing::WorldTest {
    FrameAtlases() { RegisterRender(world); }
};

TEST_F(FrameAtlases, ReadBackWhatTheyWroteAndAreFoundAsTexturesOverTheData) {
    const Bitmap pixels = TwoFrames();
    const std::string file = FrameAtlas::Encode(pixels, 2, kBox);
    const auto atlas = FrameAtlas::Decode("Pines.atlas", file);
    EXPECT_EQ(atlas->FrameCount(), 2);
    // Four pixels shared by two frames make each frame 2 wide.
    EXPECT_EQ(atlas->FrameWidth(), 2);
    EXPECT_EQ(atlas->Box(), kBox);
    EXPECT_EQ(atlas->Height(), 1);
    EXPECT_EQ(atlas->Pixels().bytes, pixels.bytes);

    Write("resources/Baked/Pines.atlas", file);
    const auto texture = world.GetResources().Load<Texture>("Baked/Pines");
    // The resource is asked for as a plain Texture, so the cast proves that the file was read as
    // an atlas.
    ASSERT_NE(dynamic_cast<const FrameAtlas*>(texture.get()), nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(world.GetResources().TryLoad<Texture>("Baked/Firs"), nullptr) << "a file never baked";
}

TEST_F(FrameAtlases, RefuseAFileThatIsNoAtlasOfThisVersionAndNameIt) {
    const std::string good = FrameAtlas::Encode(TwoFrames(), 2, kBox);
    /// The good file with the 32-bit number at a byte offset replaced.
    const auto with = [&good](std::size_t at, std::uint32_t value) {
        std::string changed = good;
        // Copies the raw bytes of the value over the old ones, so the length stays the same and
        // only that field differs.
        std::memcpy(changed.data() + at, &value, sizeof value);
        return changed;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string content;
        std::string why;
    };
    // Offsets 8, 12, 16 and 20 hold the version, width, height and number of frames; 24 and 32
    // fall within the box. The picture has 4 * 1 pixels of 4 bytes, so 16 bytes must follow the
    // header, and one fewer or one more is refused.
    for (const auto& [content, why] : {
             Case{"", "it ends early"},
             Case{"PNG\r\n\x1a\n and more", "this is no atlas of frames"},
             Case{with(8, 2), "the atlas is of version 2, not 1"},
             Case{with(12, 0), "an atlas of 0x1 pixels cannot be drawn"},
             Case{with(16, 9000), "an atlas of 4x9000 pixels cannot be drawn"},
             Case{with(20, 3), "3 frames do not share 4 pixels"},
             Case{with(20, 0), "0 frames do not share 4 pixels"},
             Case{with(24, std::bit_cast<std::uint32_t>(nan)), "the frames show no box"},
             Case{with(32, 0), "the frames show no box"},
             Case{good.substr(0, good.size() - 1), "it holds 15 bytes of pixels, not 16"},
             Case{good + "x", "it holds 17 bytes of pixels, not 16"},
         }) {
        try {
            FrameAtlas::Decode("Pines.atlas", content);
            // Reached only if Decode returned without throwing.
            ADD_FAILURE() << why << ": it was read";
        } catch (const DataError& error) {
            // Compares the whole message, so the file's name and the advice to build again are
            // checked along with the reason.
            EXPECT_EQ(error.what(), "Pines.atlas: " + why + "; build the game again to bake it anew");
        }
    }
}

}  // namespace
}  // namespace Engine
