#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// Something to draw into. It takes no graphics memory until it is first used.
class RenderTarget {
public:
    /// What a target holds.
    enum class Kind {
        Plain,         ///< Colour, depth and stencil, as textures.
        Multisampled,  ///< Anti-aliased; copied into a plain target to be read.
        ShadowMap,     ///< Depth alone.
        Picture,       ///< Colour alone: for what is drawn over with no depth test, or copied in from another target.
        DepthCopy,     ///< Depth and stencil alone, into which a plain target's can be copied.
    };

    RenderTarget(int width, int height, Kind kind = Kind::Plain);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return Vec2(m_width, m_height); }
    Kind GetKind() const { return m_kind; }
    const std::shared_ptr<Texture>& ColorTexture() const { return m_color; }
    const std::shared_ptr<Texture>& DepthTexture() const { return m_depth; }

    void Bind();
    /// Binds the colour alone, so that what is drawn over it can read the depth texture of a plain target.
    void BindColor();
    Bitmap ReadPixels();
    /// Copies into a target of the same size.
    void CopyColorTo(RenderTarget& other);
    /// Copies depth, and stencil with it where both have one: the two together make a plain copy, many times quicker than depth
    /// alone, which has to be drawn.
    void CopyDepthTo(RenderTarget& other, const Rect& pixels);
    /// Copies a block of depth alone to a corner of a target of any size with the same depth format.
    void CopyDepthTo(RenderTarget& other, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to);
    /// Stretches the picture over the window's own buffer.
    void CopyToWindow(int width, int height);

private:
    unsigned Framebuffer();
    void AttachMultisampled(GlName& storage, unsigned format, unsigned attachment) const;
    void BindForCopy(unsigned destination);

    int m_width;
    int m_height;
    Kind m_kind;
    std::shared_ptr<Texture> m_color;
    std::shared_ptr<Texture> m_depth;
    GlName m_framebuffer;
    GlName m_colorOnly;  ///< The colour texture without the depth, for `BindColor`.
    GlName m_colorSamples;
    GlName m_depthSamples;
};

/// The target in a slot, made anew when it is missing or of another size or kind.
RenderTarget& Fit(std::optional<RenderTarget>& slot, Vec2 size, RenderTarget::Kind kind = RenderTarget::Kind::Plain);

}  // namespace Engine
