/*
 * Finds installed fonts through Fontconfig, and measures and draws their glyphs through FreeType.
 * Font::Find reaches one FontLibrary for the process, which keeps each opened file and each pair
 * of family and weight; a Font adds its own cache of glyphs and borrows faces for characters it
 * lacks. Glyphs carry their face, so kerning and drawing need no Font. The caches and the faces'
 * glyph slots are shared without a lock, so calls from several threads must not overlap.
 */
#include "engine/canvas/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kFixedPoint = 64;  ///< FreeType counts in 64ths of a pixel.

// The lambda's type is a deleter without state, so the pointer can be built from the object alone;
// unique_ptr does not call it for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

}  // namespace

/// An open font file.
class FontFace {
public:
    FontFace(FT_Library library, const std::string& file) {
        if (FT_New_Face(library, file.c_str(), 0, &m_face) != 0) throw std::runtime_error("Cannot read the font " + file);
    }

    FT_Face Get() const { return m_face; }
    // 1024 units in a face of 2048 to the em are 0.5. A face without outlines may report 0, which
    // must not be divided by.
    float ToEms(FT_Pos units) const { return m_face->units_per_EM == 0 ? 0 : static_cast<float>(units) / m_face->units_per_EM; }

private:
    FT_Face m_face = nullptr;  ///< Closed with its library.
};

/// The system's fonts, opened on demand and kept.
class FontLibrary {
public:
    static FontLibrary& Instance() {
        static FontLibrary library;
        return library;
    }

    /// The best face for the family that has `character`.
    const FontFace& Match(const std::string& family, bool bold, char32_t character) {
        const std::string file = FindFile(family, bold, character);
        // Opens the file only when it is new. Map nodes do not move, so the reference and the
        // pointers kept in glyphs hold as the map grows.
        return m_faces.try_emplace(file, m_library.get(), file).first->second;
    }

    const Font& FontOf(const std::string& family, bool bold) {
        return m_fonts.try_emplace({family, bold}, *this, family, bold).first->second;
    }

private:
    FontLibrary() : m_config(FcInitLoadConfigAndFonts()) {
        FT_Library library = nullptr;
        if (!m_config || FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start the font system");
        m_library.reset(library);
    }

    std::string FindFile(const std::string& family, bool bold, char32_t character) const {
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
        const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
        FcCharSetAddChar(characters.get(), character);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddString(wanted.get(), FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
        // Both substitutions must come before the match, which expects a pattern completed by
        // configuration and defaults.
        FcConfigSubstitute(m_config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result{};
        // The closest font, which may still lack the character. `file` points into this pattern
        // and is copied into the returned string before the pattern is destroyed.
        const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(m_config.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
            throw std::runtime_error("No font is installed for " + family);
        }
        return reinterpret_cast<const char*>(file);
    }

    Owned<FcConfig, FcConfigDestroy> m_config;
    Owned<FT_LibraryRec_, FT_Done_FreeType> m_library;
    std::map<std::string, FontFace> m_faces;
    std::map<std::pair<std::string, bool>, Font> m_fonts;
};

const Font& Font::Find(const std::string& family, bool bold) {
    // The fonts on disk are one library for the whole process.
    return FontLibrary::Instance().FontOf(family, bold);
}

Font::Font(FontLibrary& library, std::string family, bool bold)
    : m_library(library), m_family(std::move(family)), m_bold(bold), m_face(&library.Match(m_family, bold, U'A')) {}

const Glyph& Font::GlyphOf(char32_t character) const {
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const bool isOwn = FT_Get_Char_Index(m_face->Get(), character) != 0;
    glyph.face = isOwn ? m_face : &m_library.Match(m_family, m_bold, character);
    // 0 when the borrowed face lacks the character too; FreeType then loads the face's
    // missing-glyph shape.
    glyph.index = FT_Get_Char_Index(glyph.face->Get(), character);
    if (FT_Load_Glyph(glyph.face->Get(), glyph.index, FT_LOAD_NO_SCALE) == 0) {
        glyph.advance = glyph.face->ToEms(glyph.face->Get()->glyph->advance.x);
    }
    return glyph;
}

bool Font::HasOwnGlyph(char32_t character) const {
    return FT_Get_Char_Index(m_face->Get(), character) != 0;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    FT_Vector kerning{};
    // Glyph indices have meaning only within one face, so a borrowed neighbour gets no kerning.
    if (left.face != right.face || FT_Get_Kerning(left.face->Get(), left.index, right.index, FT_KERNING_UNSCALED, &kerning) != 0)
        return 0;
    return left.face->ToEms(kerning.x);
}

GlyphBitmap Font::Rasterize(const Glyph& glyph, float pixels, float shift) {
    FT_Face face = glyph.face->Get();
    // A resolution of 0 means 72 dots an inch, where a point is a pixel: 16.5 pixels become 1056.
    // The size stays set on the shared face, so each drawing sets its own.
    if (FT_Set_Char_Size(face, 0, std::lround(pixels * kFixedPoint), 0, 0) != 0) return {};
    // Embedded bitmaps are refused because the shift below needs an outline.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kFixedPoint), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{
        static_cast<int>(source.width), static_cast<int>(source.rows), face->glyph->bitmap_left, face->glyph->bitmap_top, {}};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so the step is the pitch, not the width. The source belongs to the
        // face, whose next glyph overwrites it, hence the copy.
        const std::uint8_t* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace Engine
