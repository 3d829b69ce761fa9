/*
 * Makes the storage that drawing goes into, and copies pixels between targets and to the window.
 * The constructor settles size and textures by kind; the first bind or copy makes the framebuffer,
 * which later ones reuse. Binding and copying both change which framebuffer is bound, so a caller
 * that goes on drawing after a copy must bind its target again.
 */
#include "engine/render/render_target.h"

#include <stdexcept>

#include <epoxy/gl.h>

namespace Engine {
namespace {

constexpr int kSamples = 4;  ///< The count that every OpenGL ES 3 device has.

}  // namespace

// Sizes below 1 become 1, so an empty window still gets valid storage. A multisampled target has
// no textures; its storage comes with its framebuffer.
RenderTarget::RenderTarget(int width, int height, Kind kind)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_kind(kind) {
    using enum Texture::Format;
    if (kind == Kind::Plain || kind == Kind::Picture) m_color = std::make_shared<Texture>(m_width, m_height, Color);
    if (kind == Kind::Plain || kind == Kind::DepthCopy) m_depth = std::make_shared<Texture>(m_width, m_height, DepthStencil);
    if (kind == Kind::ShadowMap) m_depth = std::make_shared<Texture>(m_width, m_height, ShadowDepth);
}

// The first call leaves the new framebuffer bound for reading and drawing; later calls bind
// nothing, so callers bind the name themselves.
unsigned RenderTarget::Framebuffer() {
    if (m_framebuffer) return m_framebuffer.Get();
    m_framebuffer = GlName(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    const GLenum depthAttachment = m_kind == Kind::ShadowMap ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
    if (m_color) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color->Bind(), 0);
    if (m_depth) glFramebufferTexture2D(GL_FRAMEBUFFER, depthAttachment, GL_TEXTURE_2D, m_depth->Bind(), 0);
    if (m_kind == Kind::Multisampled) {
        AttachMultisampled(m_colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        AttachMultisampled(m_depthSamples, GL_DEPTH24_STENCIL8, depthAttachment);
    }
    return m_framebuffer.Get();
}

void RenderTarget::AttachMultisampled(GlName& storage, unsigned format, unsigned attachment) const {
    storage = GlName(GlName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Get());
}

void RenderTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, m_width, m_height);
}

void RenderTarget::BindColor() {
    if (!m_color) throw std::logic_error("This target has no colour of its own");
    // GL leaves it undefined to sample a texture attached to the bound framebuffer, hence a second
    // one without the depth.
    if (!m_colorOnly) {
        m_colorOnly = GlName(GlName::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_colorOnly.Get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color->Bind(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_colorOnly.Get());
    glViewport(0, 0, m_width, m_height);
}

Bitmap RenderTarget::ReadPixels() {
    Bitmap bitmap(m_width, m_height);
    Bind();
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    return bitmap;
}

void RenderTarget::BindForCopy(unsigned destination) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    // Bound after the read side, as a first call of `Framebuffer` binds both. The scissor would
    // clip the blit, so it goes off, and stays off.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::CopyColorTo(RenderTarget& other) {
    BindForCopy(other.Framebuffer());
    // From a multisampled target this merges the samples, which OpenGL ES allows only between
    // equal rectangles.
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyDepthTo(RenderTarget& other, const Rect& pixels) {
    BindForCopy(other.Framebuffer());
    // Rounds outwards to take in partly covered pixels: 10.3 to 20.6 becomes 10 to 21. Clamping
    // keeps both corners inside this target.
    const glm::ivec2 low(glm::clamp(glm::floor(pixels.Min()), Vec2(0), Size()));
    const glm::ivec2 high(glm::clamp(glm::ceil(pixels.Max()), Vec2(0), Size()));
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
}

void RenderTarget::CopyDepthTo(RenderTarget& other, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to) {
    BindForCopy(other.Framebuffer());
    glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyToWindow(int width, int height) {
    BindForCopy(0);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Remaking drops the old picture. Only whole sizes of 1 or more can match again, since `Size`
// gives whole pixels.
RenderTarget& Fit(std::optional<RenderTarget>& slot, Vec2 size, RenderTarget::Kind kind) {
    return slot && slot->Size() == size && slot->GetKind() == kind ? *slot : slot.emplace(ToInt(size.x), ToInt(size.y), kind);
}

}  // namespace Engine
