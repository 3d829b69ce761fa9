#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Engine {

struct Bitmap;
class Texture;

/// A picture for an image or a decal: an SVG drawing, a whole texture, or a rectangle of a texture (one picture of a sheet). On
/// an SVG's root, `data-border="N"` makes it a nine-slice whose corners keep their size, and `data-hollow="true"` says that its
/// middle is empty. A template gives a picture of a sheet in place: {"texture": path, "rect": [x, y, width, height], "pivot": [x,
/// y]}, in the texture's pixels; without "rect" it is the whole texture.
class Sprite final : public Asset {
public:
    /// Empty until a template fills it.
    Sprite();
    /// Throws when the text is no drawing.
    explicit Sprite(std::string svg);
    /// The whole texture, with the pivot at its centre.
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// A rectangle of the texture, in its pixels; the pivot is in pixels from the rectangle's corner where x and y are least.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot);

    void Describe(Fields& fields) override;

    /// From PNG or JPEG data; null when it is neither.
    static std::shared_ptr<Sprite> Decode(std::string_view data);

    /// Its own size, in canvas units: its rectangle's.
    Vec2 Size() const { return m_size; }
    /// Where it lies in its texture, in the texture's pixels, y from its first row as texture coordinates run; a drawing and a
    /// whole texture are all of theirs.
    const Rect& TextureRect() const { return m_rect; }
    /// Pixels from the corner of its rectangle where x and y are least.
    Vec2 Pivot() const { return m_pivot; }
    /// Of the texture that its rectangle is in, in pixels; a drawing's is its own size.
    Vec2 TextureSize() const;
    /// The texture that its rectangle is in; a drawing's is the one last drawn.
    const std::shared_ptr<Texture>& SourceTexture() const { return m_texture; }
    float Border() const { return m_border; }
    bool IsHollow() const { return m_isHollow; }
    bool IsDrawing() const { return !m_svg.empty(); }
    /// Tells sprites apart even after one has gone.
    int Serial() const { return m_serial; }

    Bitmap Rasterize(int width, int height) const;
    /// The texture to draw this picture from: a drawing's holds nothing else and is drawn anew when another size is asked for; a
    /// texture's is its texture, of which `TextureRect` is the picture.
    const std::shared_ptr<Texture>& OwnTexture(int width, int height) const;

private:
    std::string m_svg;
    mutable std::shared_ptr<Texture> m_texture;
    mutable glm::ivec2 m_drawnSize{0, 0};
    Vec2 m_size{0, 0};   ///< Pixels.
    Rect m_rect;         ///< Pixels of the texture.
    Vec2 m_pivot{0, 0};  ///< Pixels from the rectangle's corner where x and y are least.
    float m_border = 0;  ///< Units of the drawing from each edge that keep their size when the sprite is stretched.
    bool m_isHollow = false;
    int m_serial;
};

}  // namespace Engine
