#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// Views of one model side by side in a strip, photographed when the game is built and read back as a texture that repeats
/// across its width. The file is "BRKATLAS", a format version, then the width, height and number of frames as 32-bit
/// little-endian numbers, the box that each frame shows in the model's space as four floats (left, bottom, width and height, in
/// metres), and four bytes a pixel (red, green, blue, alpha), the bottom row first.
class FrameAtlas final : public Texture {
public:
    static constexpr std::string_view kEnding = ".atlas";

    FrameAtlas(Bitmap pixels, int frames, Rect box);

    int FrameCount() const { return m_frames; }
    int FrameWidth() const { return Width() / m_frames; }
    /// The part of the model's upright plane that each frame shows.
    const Rect& Box() const { return m_box; }

    static std::string Encode(const Bitmap& pixels, int frames, Rect box);
    /// Throws a `DataError` that names `file` when the content is no atlas of this version.
    static std::shared_ptr<FrameAtlas> Decode(const std::string& file, std::string_view content);

private:
    int m_frames;
    Rect m_box;
};

}  // namespace Engine
