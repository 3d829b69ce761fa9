#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Engine {

struct Bitmap;
class Texture;

/// A picture for an image: an SVG drawing, or a texture. On an SVG's root, `data-border="N"` makes it a nine-slice whose corners
/// keep their size, and `data-hollow="true"` says that its middle is empty.
class Sprite final : public Asset {
public:
    /// Throws when the text is no drawing.
    explicit Sprite(std::string svg);
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// From PNG or JPEG data; null when it is neither.
    static std::shared_ptr<Sprite> Decode(std::string_view data);

    /// Its own size, in canvas units.
    Vec2 Size() const { return m_size; }
    float Border() const { return m_border; }
    bool IsHollow() const { return m_isHollow; }
    bool IsDrawing() const { return !m_svg.empty(); }
    /// Tells sprites apart even after one has gone.
    int Serial() const { return m_serial; }

    Bitmap Rasterize(int width, int height) const;
    /// A texture that holds nothing but this picture; a drawing is drawn anew when another size is asked for.
    const std::shared_ptr<Texture>& OwnTexture(int width, int height) const;

private:
    std::string m_svg;
    mutable std::shared_ptr<Texture> m_texture;
    mutable glm::ivec2 m_drawnSize{0, 0};
    Vec2 m_size{0, 0};   ///< Pixels.
    float m_border = 0;  ///< Units of the drawing from each edge that keep their size when the sprite is stretched.
    bool m_isHollow = false;
    int m_serial;
};

}  // namespace Engine
