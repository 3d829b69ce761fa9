/*
 * Turns a strip of frames into bytes and back. `Encode` and `Decode` go through the same fields in
 * the same order, so a change to one must be made in the other, along with a new `kVersion` so
 * that older files are refused by their header. `Decode` checks the header before it copies the
 * pixels, and reports what it finds wrong through one local function that throws.
 */
#include "engine/render/frame_atlas.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/bytes.h"

namespace Engine {
namespace {

constexpr std::string_view kMagic = "BRKATLAS";
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kLargestSide = 8192;

}  // namespace

FrameAtlas::FrameAtlas(Bitmap pixels, int frames, Rect box)
    : Texture(std::move(pixels), Sampling{.smooth = true, .repeats = true}), m_frames(frames), m_box(box) {}

std::string FrameAtlas::Encode(const Bitmap& pixels, int frames, Rect box) {
    ByteWriter writer;
    writer.WriteBytes(AsBytes(kMagic));
    writer.Write<std::uint32_t>(kVersion);
    writer.Write<std::uint32_t>(static_cast<std::uint32_t>(pixels.width));
    writer.Write<std::uint32_t>(static_cast<std::uint32_t>(pixels.height));
    writer.Write<std::uint32_t>(static_cast<std::uint32_t>(frames));
    for (const float side : {box.x, box.y, box.width, box.height}) writer.Write<float>(side);
    writer.WriteBytes(pixels.bytes);
    return std::string(AsText(writer.Data()));
}

std::shared_ptr<FrameAtlas> FrameAtlas::Decode(const std::string& file, std::string_view content) {
    // This never returns; its return type only lets each check below be written as `return
    // fail(...)`.
    const auto fail = [&file](std::string_view why) -> std::shared_ptr<FrameAtlas> {
        throw DataError(fmt::format("{}: {}; build the game again to bake it anew", file, why));
    };
    ByteReader reader(AsBytes(content));
    try {
        if (AsText(reader.ReadBytes(kMagic.size())) != kMagic) return fail("this is no atlas of frames");
        if (const auto version = reader.Read<std::uint32_t>(); version != kVersion)
            return fail(fmt::format("the atlas is of version {}, not {}", version, kVersion));
        const auto width = reader.Read<std::uint32_t>();
        const auto height = reader.Read<std::uint32_t>();
        const auto frames = reader.Read<std::uint32_t>();
        if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
            return fail(fmt::format("an atlas of {}x{} pixels cannot be drawn", width, height));
        // `FrameWidth` divides whole numbers, so the frames must share the width exactly: 1024
        // pixels make 8 frames of 128, while 6 frames would leave 4 columns over and are refused.
        if (frames == 0 || width % frames != 0) return fail(fmt::format("{} frames do not share {} pixels", frames, width));
        Rect box;
        for (float* side : {&box.x, &box.y, &box.width, &box.height}) *side = reader.Read<float>();
        // `!(width > 0)` also refuses NaN, which `width <= 0` would let through.
        if (!std::isfinite(box.x) || !std::isfinite(box.y) || !(box.width > 0) || !(box.height > 0) ||
            !std::isfinite(box.width) || !std::isfinite(box.height))
            return fail("the frames show no box");
        // The count must match exactly, so extra bytes at the end are refused as well as missing
        // ones: 2x2 pixels need 16.
        const std::size_t size = std::size_t{width} * height * 4;
        if (reader.Remaining() != size) return fail(fmt::format("it holds {} bytes of pixels, not {}", reader.Remaining(), size));
        Bitmap pixels;
        pixels.width = static_cast<int>(width);
        pixels.height = static_cast<int>(height);
        const ByteSpan bytes = reader.ReadBytes(size);
        pixels.bytes.assign(bytes.begin(), bytes.end());
        auto atlas = std::make_shared<FrameAtlas>(std::move(pixels), static_cast<int>(frames), box);
        atlas->ForgetPixelsOnUpload();
        return atlas;
    } catch (const MalformedBytes&) {
        // The pixel bytes were counted above, so a file that ends early is caught here while its
        // header is being read.
        return fail("it ends early");
    }
}

}  // namespace Engine
