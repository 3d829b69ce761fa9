/*
 * Keeps pictures in memory in step with their OpenGL copies, doing the uploading late. A change
 * marks the card's copy stale, drops its name when the size differs, or queues a rectangle; `Bind`
 * then settles all of it in one fixed order: name, pixels, sampling, upload, queued patches, level
 * of detail. `Bind` is const yet alters the mutable state, and it needs a current OpenGL context.
 * An empty `m_layers` has a meaning of its own: the pixels are painted again, filled from the
 * blank row, or left undefined as in a render target.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include <epoxy/gl.h>

namespace Engine {
namespace {

/// A picture of half the width and height, each pixel the mean of the four that it covers, as a mipmap is made.
Bitmap Halved(const Bitmap& picture) {
    // An odd last row or column would be dropped here; `ReductionToStore` allows only halvings
    // that divide both sides evenly.
    Bitmap half(picture.width / 2, picture.height / 2);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<int>(picture.bytes[(static_cast<std::size_t>(y) * picture.width + x) * 4 + channel]);
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) + at(2 * x, 2 * y + 1, channel) +
                                at(2 * x + 1, 2 * y + 1, channel);
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, not 1, and the largest sum,
                // 1020, still gives 255.
                half.bytes[(static_cast<std::size_t>(y) * half.width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Texture::Texture(Bitmap pixels, Sampling sampling) : m_sampling(sampling) {
    SetPixels(std::move(pixels));
}

// The sizes are read from `m_layers` through `Pixels`, so that member must stay declared before
// them. An empty list throws from `at`.
Texture::Texture(std::vector<Bitmap> layers, Sampling sampling)
    : m_layers(std::move(layers)),
      m_width(Pixels().width),
      m_height(Pixels().height),
      m_layerCount(static_cast<int>(m_layers.size())),
      m_isArray(true),
      m_sampling(sampling) {}

Texture::Texture(int width, int height, Format format)
    : m_width(width), m_height(height), m_format(format), m_sampling{.smooth = format != Format::DepthStencil} {}

// Marks the whole picture for upload at the next `Bind`; changes written through the reference
// after that `Bind` need another call. Throws when no pixels are in memory.
Bitmap& Texture::EditPixels() {
    m_isStale = true;
    return m_layers.at(0);
}

void Texture::SetPixels(Bitmap pixels) {
    if (pixels.width != m_width || pixels.height != m_height) m_name = {};
    m_width = pixels.width;
    m_height = pixels.height;
    // Brings back one entry if the pixels were let go, since `EditPixels` throws on an empty list.
    m_layers.resize(1);
    // Patches still queued belong to the old picture, and `Bind` would lay them over the new one.
    m_patches.clear();
    m_blankRow = {};
    EditPixels() = std::move(pixels);
}

void Texture::SetBlank(int width, int height, Color fill) {
    if (width != m_width || height != m_height) m_name = {};
    m_width = width;
    m_height = height;
    std::vector<Bitmap>().swap(m_layers);
    m_patches.clear();
    m_blankRow = Bitmap(width, 1, fill);
    m_isStale = true;
}

void Texture::Patch(glm::ivec2 corner, const Bitmap& pixels) {
    if (corner.x < 0 || corner.y < 0 || corner.x + pixels.width > m_width || corner.y + pixels.height > m_height)
        throw std::out_of_range("The patch does not fit the texture");
    // Queued patches are applied in order, so the later of two that overlap wins. A blank row is
    // enough without a name, as `Bind` uploads it before the patches.
    if (m_layers.empty() && (m_name || !m_blankRow.bytes.empty()) && !m_isArray && !m_sampling.mipmaps) {
        m_patches.emplace_back(corner, pixels);
        return;
    }
    if (m_layers.empty()) throw std::logic_error("This texture keeps no pixels to patch");
    Bitmap& sheet = EditPixels();
    const auto rowBytes = static_cast<std::size_t>(pixels.width) * 4;
    for (int y = 0; y < pixels.height; ++y) {
        // Four bytes a pixel: in a sheet 8 wide, the first row of a patch at (2, 1) starts at byte
        // (1 * 8 + 2) * 4 = 40.
        const auto target = (static_cast<std::size_t>(corner.y + y) * sheet.width + corner.x) * 4;
        std::memcpy(&sheet.bytes[target], &pixels.bytes[y * rowBytes], rowBytes);
    }
}

void Texture::ForgetPixelsOnUpload(Painter repaint) {
    m_forgetsPixels = true;
    m_repaint = std::move(repaint);
}

int Texture::MipCount() const {
    return m_sampling.mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(m_width, m_height)))) : 1;
}

unsigned Texture::Target() const {
    return m_isArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

int Texture::ReductionToStore(int reduction) const {
    if (!m_sampling.mipmaps || m_format != Format::Color || (m_forgetsPixels && !m_repaint)) return 0;
    // For 256 by 96 and a reduction of 6, 96 does not divide by 64, so 5 steps remain and the
    // stored picture is 8 by 3.
    int steps = std::clamp(reduction, 0, MipCount() - 1);
    while (steps > 0 && (m_width % (1 << steps) != 0 || m_height % (1 << steps) != 0)) --steps;
    return steps;
}

unsigned Texture::Bind(int reduction) const {
    // Another reduction stores other levels: the copy is made anew, from the pixels or from what paints them again.
    const int toStore = ReductionToStore(reduction);
    // Without pixels or a painter the copy could not be filled again, so it is kept as it is.
    if (m_name && toStore != m_storedReduction && (!m_layers.empty() || m_repaint)) m_name = {};
    if (!m_name) {
        m_name = GlName(GlName::Kind::Texture);
        m_isStale = true;
        // A new texture object starts with the default level limit, so what was set on the old one
        // must not count.
        m_reduction = 0;
    }
    glBindTexture(Target(), m_name.Get());
    if (std::exchange(m_isStale, false)) {
        // The painted layers must have the size in `m_width` and `m_height`, by which `Upload`
        // reads their bytes.
        if (m_layers.empty() && m_repaint) m_layers = m_repaint();
        m_storedReduction = m_layers.empty() ? 0 : toStore;
        ApplySampling();
        Upload();
    }
    // Comes after `Upload`, which would overwrite the patches.
    for (const auto& [corner, pixels] : std::exchange(m_patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
    }
    // Levels missing from the copy are already skipped: a reduction of 6 with 5 stored leaves 1
    // for the sampler.
    const int skipped = std::max(reduction - m_storedReduction, 0);
    if (m_sampling.mipmaps && std::exchange(m_reduction, skipped) != skipped) {
        glTexParameterf(Target(), GL_TEXTURE_MIN_LOD, static_cast<float>(skipped));
    }
    return m_name.Get();
}

void Texture::Upload() const {
    std::vector<Bitmap> reduced;
    if (m_storedReduction > 0) {
        for (const Bitmap& layer : m_layers) {
            Bitmap smaller = Halved(layer);
            for (int step = 1; step < m_storedReduction; ++step) smaller = Halved(smaller);
            reduced.push_back(std::move(smaller));
        }
    }
    const std::vector<Bitmap>& layers = m_storedReduction > 0 ? reduced : m_layers;
    const int width = m_width >> m_storedReduction;
    const int height = m_height >> m_storedReduction;
    // Depth formats are never reduced, so the full size applies. This storage is immutable:
    // another size needs a new name.
    if (m_format != Format::Color) {
        glTexStorage2D(GL_TEXTURE_2D, 1, m_format == Format::ShadowDepth ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8, m_width,
                       m_height);
    } else if (m_isArray) {
        // Allocates every layer at once, to be filled one by one below.
        glTexImage3D(Target(), 0, GL_RGBA8, width, height, m_layerCount, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int layer = 0; layer < std::ssize(layers); ++layer) {
            glTexSubImage3D(Target(), 0, 0, 0, layer, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE, layers[layer].bytes.data());
        }
    } else {
        glTexImage2D(Target(), 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     layers.empty() ? nullptr : layers[0].bytes.data());
        for (int row = 0; layers.empty() && !m_blankRow.bytes.empty() && row < height; ++row)
            glTexSubImage2D(Target(), 0, 0, row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, m_blankRow.bytes.data());
    }
    // Builds the chain from the level just sent, which may itself be a reduced one.
    if (m_sampling.mipmaps) glGenerateMipmap(Target());
    if (m_forgetsPixels) std::vector<Bitmap>().swap(m_layers);
}

void Texture::ApplySampling() const {
    const int filter = m_sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const int wrap = m_sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Blending between mipmaps doubles a software rasteriser's work for a difference that is hard to see.
    glTexParameteri(Target(), GL_TEXTURE_MIN_FILTER, m_sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(Target(), GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(Target(), GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(Target(), GL_TEXTURE_WRAP_T, wrap);
    // Makes a shadow sampler return the result of comparing depths instead of the depth itself.
    if (m_format == Format::ShadowDepth) glTexParameteri(Target(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

}  // namespace Engine
