#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class FontFace;

/// One character's shape in a face.
struct Glyph {
    const FontFace* face = nullptr;  ///< Faces live as long as the process.
    unsigned index = 0;
    float advance = 0;  ///< In ems.
};

/// A glyph's coverage, one byte a pixel, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< Pixels from the pen to the first column.
    int top = 0;   ///< Pixels from the baseline up to the first row.
    std::vector<std::uint8_t> coverage;
};

class FontLibrary;

/// An installed font family in one weight. Characters that it lacks are borrowed from other installed fonts.
class Font {
public:
    static constexpr const char* kDefaultFamily = "Play";

    /// The closest installed match. Throws when the system has no font at all.
    static const Font& Find(const std::string& family, bool bold);

    /// Its glyphs come from the library that made it.
    Font(FontLibrary& library, std::string family, bool bold);

    const Glyph& GlyphOf(char32_t character) const;
    /// Whether the family itself has the character, without borrowing it from another font.
    bool HasOwnGlyph(char32_t character) const;
    /// Ems to add between the two glyphs.
    static float Kerning(const Glyph& left, const Glyph& right);
    /// Draws a glyph `pixels` to the em, moved right by the fraction `shift` of a pixel.
    static GlyphBitmap Rasterize(const Glyph& glyph, float pixels, float shift);

private:
    FontLibrary& m_library;
    std::string m_family;
    bool m_bold;
    const FontFace* m_face;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace Engine
