#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/math.h"

namespace Engine {

struct Bitmap;
struct Glyph;
class Sprite;
class Texture;

/// One texture for all glyphs and vector sprites, each drawn at the size it has on screen, so that a screen is one crisp batch.
class Atlas {
public:
    static constexpr int kGlyphShifts = 3;  ///< Positions within a pixel at which a glyph is kept.

    /// A picture in the atlas.
    struct Entry {
        Rect uv;
        Rect pixels;  ///< Its size, and for a glyph its place relative to the pen.
    };

    Atlas();

    const std::shared_ptr<Texture>& Sheet() const { return m_sheet; }
    /// A spot of opaque white, for plain rectangles.
    const Rect& White() const { return m_white; }
    const Entry& FindGlyph(const Glyph& glyph, float pixels, int shift);
    const Entry& FindSprite(const Sprite& sprite, int width, int height);

    /// Something did not fit since the last Reset, and was left out.
    bool IsFull() const { return m_isFull; }
    /// Forgets every picture, and makes more room if it may.
    void Reset();

private:
    void Allocate(int side);
    Entry Place(const Bitmap& picture, bool extendEdges);
    std::optional<glm::ivec2> Reserve(int width, int height);

    /// A row of pictures of about the same height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    std::shared_ptr<Texture> m_sheet;
    std::vector<Shelf> m_shelves;
    std::map<std::tuple<const Glyph*, int, int>, Entry> m_glyphs;
    std::map<std::tuple<int, int, int>, Entry> m_sprites;
    Rect m_white;
    bool m_isFull = false;
};

}  // namespace Engine
