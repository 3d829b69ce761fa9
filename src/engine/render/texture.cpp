#include "engine/render/texture.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <epoxy/gl.h>

namespace Engine {

Texture::Texture(Bitmap pixels, Sampling sampling) : m_sampling(sampling) {
    SetPixels(std::move(pixels));
}

Texture::Texture(std::vector<Bitmap> layers, Sampling sampling)
    : m_layers(std::move(layers)),
      m_width(Pixels().width),
      m_height(Pixels().height),
      m_layerCount(static_cast<int>(m_layers.size())),
      m_isArray(true),
      m_sampling(sampling) {}

Texture::Texture(int width, int height, Format format)
    : m_width(width), m_height(height), m_format(format), m_sampling{.smooth = format != Format::DepthStencil} {}

Bitmap& Texture::EditPixels() {
    m_isStale = true;
    return m_layers.at(0);
}

void Texture::SetPixels(Bitmap pixels) {
    if (pixels.width != m_width || pixels.height != m_height) m_name = {};
    m_width = pixels.width;
    m_height = pixels.height;
    m_layers.resize(1);
    m_patches.clear();
    EditPixels() = std::move(pixels);
}

void Texture::Patch(glm::ivec2 corner, const Bitmap& pixels) {
    if (corner.x < 0 || corner.y < 0 || corner.x + pixels.width > m_width || corner.y + pixels.height > m_height)
        throw std::out_of_range("The patch does not fit the texture");
    if (m_layers.empty() && m_name && !m_isArray && !m_sampling.mipmaps) {
        m_patches.emplace_back(corner, pixels);
        return;
    }
    if (m_layers.empty()) throw std::logic_error("This texture keeps no pixels to patch");
    Bitmap& sheet = EditPixels();
    const auto rowBytes = static_cast<std::size_t>(pixels.width) * 4;
    for (int y = 0; y < pixels.height; ++y) {
        const auto target = (static_cast<std::size_t>(corner.y + y) * sheet.width + corner.x) * 4;
        std::memcpy(&sheet.bytes[target], &pixels.bytes[y * rowBytes], rowBytes);
    }
}

int Texture::MipCount() const {
    return m_sampling.mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(m_width, m_height)))) : 1;
}

unsigned Texture::Target() const {
    return m_isArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

unsigned Texture::Bind(int reduction) const {
    if (!m_name) {
        m_name = GlName(GlName::Kind::Texture);
        m_isStale = true;
        m_reduction = 0;
    }
    glBindTexture(Target(), m_name.Get());
    if (std::exchange(m_isStale, false)) {
        ApplySampling();
        Upload();
    }
    for (const auto& [corner, pixels] : std::exchange(m_patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
    }
    if (m_sampling.mipmaps && std::exchange(m_reduction, reduction) != reduction) {
        glTexParameterf(Target(), GL_TEXTURE_MIN_LOD, static_cast<float>(reduction));
    }
    return m_name.Get();
}

void Texture::Upload() const {
    if (m_format != Format::Color) {
        glTexStorage2D(GL_TEXTURE_2D, 1, m_format == Format::ShadowDepth ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8, m_width,
                       m_height);
    } else if (m_isArray) {
        glTexImage3D(Target(), 0, GL_RGBA8, m_width, m_height, m_layerCount, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int layer = 0; layer < std::ssize(m_layers); ++layer) {
            glTexSubImage3D(Target(), 0, 0, 0, layer, m_width, m_height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            m_layers[layer].bytes.data());
        }
    } else {
        glTexImage2D(Target(), 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_layers.empty() ? nullptr : Pixels().bytes.data());
    }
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
    if (m_format == Format::ShadowDepth) glTexParameteri(Target(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

}  // namespace Engine
