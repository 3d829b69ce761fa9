/*
 * Breaks styled characters into lines and places them, with y counted down from the top of the
 * text. Shape comes first and gives each source character one entry with its size, glyph and
 * advance; FindLineEnd then measures those advances and AddLine fixes the positions. Lines are
 * index ranges into m_characters, end excluded, so Truncate has to change both together.
 */
#include "engine/canvas/text/text_layout.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr float kLineHeight = 1.2f;  ///< Ems.
constexpr float kBaseline = 0.93f;   ///< Ems below the line's top; centres the capitals in the line.
constexpr float kTolerance = 0.01f;  ///< A box sized to its text must not wrap it through rounding.
constexpr char32_t kEllipsis = U'\u2026';

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n';
}

char32_t Capital(char32_t code) {
    // One character in, one out: of a longer upper form only the first is kept, so entries still
    // match the source.
    return ToUtf32(ToUpper(ToUtf8({&code, 1}))).front();
}

}  // namespace

TextLayout::TextLayout(const StyledText& text, const TextFormat& format, float width) {
    Shape(text, format);
    for (std::size_t first = 0; first < m_characters.size(); first = m_lines.back().end)
        AddLine(first, FindLineEnd(first, width), format);
    // Empty text, or text ending in a break, gets an empty last line, so there is at least one
    // line.
    if (m_characters.empty() || m_characters.back().code == U'\n') AddLine(m_characters.size(), m_characters.size(), format);
}

void TextLayout::Shape(const StyledText& text, const TextFormat& format) {
    const Font* const fonts[] = {&Font::Find(format.family, format.bold), &Font::Find(format.family, true)};
    m_characters.reserve(text.characters.size());
    for (const StyledCharacter& source : text.characters) {
        PlacedCharacter character{source};
        if (format.capitals) character.code = Capital(character.code);
        character.style.italic |= format.italic;
        character.size = format.size * source.style.scale;

        // Tabs are looked up as spaces, so a tab is as wide as a space.
        const Glyph& glyph = fonts[source.style.bold ? 1 : 0]->GlyphOf(IsSpace(character.code) ? U' ' : character.code);
        if (character.code != U'\n') character.advance = (glyph.advance + format.letterSpacing) * character.size;
        if (!IsSpace(character.code)) character.glyph = &glyph;
        if (character.glyph && !m_characters.empty() && m_characters.back().glyph) {
            // Added to the character on the left, since its advance decides where this one starts.
            m_characters.back().advance += Font::Kerning(*m_characters.back().glyph, glyph) * character.size;
        }
        m_characters.push_back(character);
    }
}

std::size_t TextLayout::FindLineEnd(std::size_t first, float width) {
    std::size_t wordStart = first;
    float x = 0;
    for (std::size_t i = first; i < m_characters.size(); ++i) {
        const PlacedCharacter& character = m_characters[i];
        if (character.code == U'\n') return i + 1;
        x += character.advance;
        if (IsSpace(character.code)) {
            wordStart = i + 1;
        } else if (x > width + kTolerance && i > first) {
            // With advances of 10 and a width of 45, "ab cdef" overflows at d and breaks before c;
            // "abcdef" breaks before e and counts as split. `i > first` leaves at least one
            // character in each line, without which the constructor's loop would not end.
            m_splitsAWord |= wordStart == first;
            return wordStart > first ? wordStart : i;
        }
    }
    return m_characters.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end, const TextFormat& format) {
    TextLine line{.first = first, .end = end};
    float size = first == end ? format.size : 0;
    float x = 0;
    for (std::size_t i = first; i < end; ++i) {
        PlacedCharacter& character = m_characters[i];
        character.x = x;
        x += character.advance;
        size = std::max(size, character.size);
        // Spaces at the end of a wrapped line stay out of its width, so they do not push aligned
        // text aside; at the end of the whole text they count.
        if (character.glyph || end == m_characters.size()) line.width = x;
    }
    // At size 20 a line is 24 high; with a spacing of 1.5 the next starts 36 below its top.
    if (!m_lines.empty()) line.top = m_lines.back().top + m_lines.back().height * format.lineSpacing;
    line.height = size * kLineHeight;
    line.baseline = line.top + size * kBaseline;
    m_lines.push_back(line);
}

Vec2 TextLayout::Size() const {
    if (m_lines.empty()) return {};
    return {std::ranges::max(m_lines, {}, &TextLine::width).width, m_lines.back().top + m_lines.back().height};
}

bool TextLayout::Fits(Vec2 box) const {
    const Vec2 size = Size();
    return size.x <= box.x + kTolerance && size.y <= box.y + kTolerance;
}

void TextLayout::Truncate(Vec2 box, const TextFormat& format) {
    const std::size_t lineCount = m_lines.size();
    while (m_lines.size() > 1 && m_lines.back().top + m_lines.back().height > box.y + kTolerance) m_lines.pop_back();
    TextLine& line = m_lines.back();
    if (line.first == line.end || (m_lines.size() == lineCount && line.width <= box.x + kTolerance)) return;

    PlacedCharacter ellipsis = m_characters[line.end - 1];
    ellipsis.code = kEllipsis;
    ellipsis.glyph = &Font::Find(format.family, format.bold).GlyphOf(kEllipsis);
    ellipsis.advance = ellipsis.glyph->advance * ellipsis.size;

    m_characters.resize(line.end);
    const auto pen = [&] {
        return m_characters.size() > line.first ? m_characters.back().x + m_characters.back().advance : 0.0f;
    };
    // In a box 50 wide with advances of 10, four letters stay and the ellipsis ends at 50.
    // Trailing spaces go as well, and with no letter left the ellipsis stands at 0.
    while (m_characters.size() > line.first && (!m_characters.back().glyph || pen() + ellipsis.advance > box.x))
        m_characters.pop_back();
    ellipsis.x = pen();
    m_characters.push_back(ellipsis);
    line.end = m_characters.size();
    line.width = pen();
}

}  // namespace Engine
