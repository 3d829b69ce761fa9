/*
 * Builds sprites from SVG text, whole textures or parts of a texture, and supplies the texture to
 * draw them from. A drawing reads its size, border and hollowness from its root tag and is
 * rasterized only when OwnTexture is asked for a size. Other sprites hand back the texture they
 * were given.
 */
#include "engine/canvas/sprite.h"

#include "engine/assets/fields.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

int NextSerial() {
    static int serial = 0;
    return ++serial;
}

std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    // Text without a root gives an empty tag; substr would throw on a start of npos.
    const std::size_t root = std::min(svg.find("<svg"), svg.size());
    const std::string_view tag = svg.substr(root, svg.find('>', root) - root);
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = tag.substr(start + opening.size());
    return rest.substr(0, rest.find('"'));
}

Rect WholeOf(Vec2 size) {
    return {0, 0, size.x, size.y};
}

}  // namespace

Sprite::Sprite() : m_serial(NextSerial()) {}

Sprite::Sprite(std::string svg)
    : m_svg(std::move(svg)),
      m_size(ParseFloat(RootAttribute(m_svg, "width")).value_or(0), ParseFloat(RootAttribute(m_svg, "height")).value_or(0)),
      m_rect(WholeOf(m_size)),
      m_pivot(m_size / 2.0f),
      m_border(ParseFloat(RootAttribute(m_svg, "data-border")).value_or(0)),
      m_isHollow(RootAttribute(m_svg, "data-hollow") == "true"),
      m_serial(NextSerial()) {
    if (m_size.x <= 0 || m_size.y <= 0)
        throw std::runtime_error("the drawing's root needs a width and a height, as plain numbers");
}

Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Sprite(texture, WholeOf(Vec2(texture->Width(), texture->Height())), Vec2(texture->Width(), texture->Height()) / 2.0f) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot)
    : m_texture(std::move(texture)), m_size(rect.Size()), m_rect(rect), m_pivot(pivot), m_serial(NextSerial()) {}

void Sprite::Describe(Fields& fields) {
    // The texture comes first, since its size is the default rectangle and the limit for a given
    // one.
    fields.Required("texture", m_texture);
    const Vec2 textureSize(m_texture->Width(), m_texture->Height());
    Vec4 rect(0, 0, textureSize.x, textureSize.y);
    fields.Optional("rect", rect);
    m_rect = {rect.x, rect.y, rect.z, rect.w};
    const bool inside = m_rect.width > 0 && m_rect.height > 0 && m_rect.x >= 0 && m_rect.y >= 0 &&
                        m_rect.x + m_rect.width <= textureSize.x && m_rect.y + m_rect.height <= textureSize.y;
    if (!inside) fields.Fail(fmt::format("the rectangle lies outside the {}x{} texture", textureSize.x, textureSize.y));
    m_size = m_rect.Size();
    m_pivot = m_size / 2.0f;
    fields.Optional("pivot", m_pivot);
}

Vec2 Sprite::TextureSize() const {
    return IsDrawing() ? m_size : Vec2(m_texture->Width(), m_texture->Height());
}

std::shared_ptr<Sprite> Sprite::Decode(std::string_view data) {
    std::optional<Bitmap> pixels = Bitmap::Decode(data);
    return pixels ? std::make_shared<Sprite>(std::make_shared<Texture>(std::move(*pixels))) : nullptr;
}

Bitmap Sprite::Rasterize(int width, int height) const {
    return Bitmap::FromSvg(m_svg, width, height).value_or(Bitmap(1, 1));
}

const std::shared_ptr<Texture>& Sprite::OwnTexture(int width, int height) const {
    // Only the last size is kept, so alternating between two sizes rasterizes on every call. A
    // texture sprite ignores the size asked for.
    if (IsDrawing() && std::exchange(m_drawnSize, {width, height}) != glm::ivec2(width, height)) {
        m_texture = std::make_shared<Texture>(Rasterize(width, height));
        m_texture->ForgetPixelsOnUpload();
    }
    return m_texture;
}

}  // namespace Engine
