#pragma once

#include <string>
#include <vector>

#include "engine/canvas/text/font.h"
#include "engine/canvas/text/markup.h"
#include "engine/core/math.h"

namespace Engine {

/// The settings that decide where characters fall.
struct TextFormat {
    std::string family = Font::kDefaultFamily;
    float size = 24;          ///< Canvas units: the height of an em.
    float lineSpacing = 1;    ///< Of the font's own line height.
    float letterSpacing = 0;  ///< Ems.
    bool bold = false;
    bool italic = false;
    bool capitals = false;
};

/// A character with its place: `x` from the start of its line.
struct PlacedCharacter : StyledCharacter {
    const Glyph* glyph = nullptr;  ///< Null for white space.
    float size = 0;                ///< Canvas units: the size at which it is drawn.
    float x = 0;                   ///< Canvas units.
    float advance = 0;             ///< Canvas units to the next character.
};

/// The characters [first, end) of a layout. Distances run down from the top of the text.
struct TextLine {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;     ///< Canvas units; without the blanks at which it wrapped.
    float top = 0;       ///< Canvas units.
    float baseline = 0;  ///< Canvas units.
    float height = 0;    ///< Canvas units.
};

/// A text broken into lines, in canvas units, the same at every screen size. There is always at least one line.
class TextLayout {
public:
    TextLayout() = default;
    /// Wraps at blanks, and inside a word only when the word alone is wider than `width`.
    TextLayout(const StyledText& text, const TextFormat& format, float width = kInfinity);

    const std::vector<PlacedCharacter>& Characters() const { return m_characters; }
    const std::vector<TextLine>& Lines() const { return m_lines; }
    Vec2 Size() const;
    bool Fits(Vec2 box) const;
    bool SplitsAWord() const { return m_splitsAWord; }

    /// Drops what lies outside `box` and marks the cut with an ellipsis.
    void Truncate(Vec2 box, const TextFormat& format);

private:
    void Shape(const StyledText& text, const TextFormat& format);
    std::size_t FindLineEnd(std::size_t first, float width);
    void AddLine(std::size_t first, std::size_t end, const TextFormat& format);

    std::vector<PlacedCharacter> m_characters;
    std::vector<TextLine> m_lines;
    bool m_splitsAWord = false;
};

}  // namespace Engine
