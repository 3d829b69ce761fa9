/*
 * Turns a string and its format into quads for letters, underlines and a shadow, and answers
 * questions about size and links from the same kind of layout. Content is parsed into styled
 * characters, laid out for a box and drawn by Build; m_cache keeps these results until Change or
 * CopyFormat empties it. Alignment is not part of the cached layout but is added when a line's
 * origin is worked out. Layouts count y down from the top of the text, while rectangles count it
 * up.
 */
#include "engine/canvas/text.h"

#include "engine/assets/fields.h"
#include "engine/canvas/alignment.h"
#include "engine/canvas/layout/layout_inputs.h"
#include "engine/canvas/paint/atlas.h"
#include "engine/canvas/paint/canvas_mesh.h"
#include "engine/canvas/paint/screen_place.h"

namespace Engine {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineDrop = 0.16f;       ///< Ems.
constexpr float kUnderlineThickness = 0.06f;  ///< Ems.
constexpr float kShadowDrop = 0.06f;          ///< Ems.
constexpr float kLargestGlyph = 320;          ///< Pixels; larger letters are stretched.

void AddGlyph(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place, const PlacedCharacter& character, Vec2 pen, Color color) {
    // Atlas pixels per canvas unit. A 200-unit letter at 2 pixels a unit would need 400 pixels;
    // the cap gives 320 / 200 = 1.6, and dividing by `scale` below stretches the bitmap to full
    // size.
    const float scale = std::min(place.pixelsPerUnit, kLargestGlyph / character.size);
    int shift = 0;
    if (place.IsAtRest()) {
        // Moves the pen to a whole pixel. The fraction lost from x picks one of the shifted
        // bitmaps; y is just rounded.
        const Vec2 pixel = place.toScreen.Point(pen);
        const Vec2 whole(std::floor(pixel.x), std::floor(pixel.y + 0.5f));
        // An x of -1e-9 has the floor -1 and a fraction that rounds to 1, which without the cap
        // would be one shift too many.
        shift = std::min(static_cast<int>((pixel.x - whole.x) * Atlas::kGlyphShifts), Atlas::kGlyphShifts - 1);
        pen += (whole - pixel) / place.pixelsPerUnit;
    }
    const auto& [uv, pixels] = atlas.FindGlyph(*character.glyph, character.size * scale, shift);
    const std::size_t first = mesh.vertices.size();
    mesh.AddQuad({pen.x + pixels.x / scale, pen.y + pixels.y / scale, pixels.width / scale, pixels.height / scale}, uv, color);
    if (!character.style.italic) return;
    for (CanvasVertex& vertex : std::span(mesh.vertices).subspan(first))
        vertex.position.x += (vertex.position.y - pen.y) * kItalicSlant;
}

}  // namespace

void Text::Describe(Fields& fields) {
    LayoutInputs::Touch();
    Graphic::Describe(fields);
    fields.Optional("text", m_content);
    fields.Optional("font", m_format.family);
    fields.Optional("size", m_format.size);
    fields.Optional("bold", m_format.bold);
    fields.Optional("italic", m_format.italic);
    fields.Optional("caps", m_format.capitals);
    fields.Optional("lineSpacing", m_format.lineSpacing);
    fields.Optional("letterSpacing", m_format.letterSpacing);
    fields.Optional("wrap", m_wraps);
    fields.Optional("minSize", m_minSize);
    fields.Optional("ellipsis", m_truncates);
    fields.Optional("literal", m_isLiteral);
    fields.Optional("shadow", m_shadow);
    m_alignment = ReadAlignment(fields, "align", m_alignment);
}

void Text::CopyFormat(const Text& other) {
    m_format = other.m_format;
    m_alignment = other.m_alignment;
    m_shadow = other.m_shadow;
    m_minSize = other.m_minSize;
    m_wraps = other.m_wraps;
    m_truncates = other.m_truncates;
    m_isLiteral = other.m_isLiteral;
    m_cache = {};
    TouchLayout();
}

StyledText Text::Parse(std::string_view content) const {
    return m_isLiteral ? ParseLiteral(content) : ParseMarkup(content, m_format.size);
}

const StyledText& Text::Styled() const {
    if (!m_cache.styled) m_cache.styled = Parse(m_content);
    return *m_cache.styled;
}

float Text::PreferredWidth() const {
    if (!m_cache.width) m_cache.width = TextLayout(Styled(), m_format).Size().x;
    return *m_cache.width;
}

float Text::PreferredWidth(std::string_view content) const {
    return TextLayout(Parse(content), m_format).Size().x;
}

float Text::PreferredHeight() const {
    const float width = m_wraps ? Rect().Width() : kInfinity;
    // Without wrapping the width is infinity, which equals itself, so the cached height is still
    // found. Shrinking is ignored here.
    if (!m_cache.wrapped || m_cache.wrapped->x != width)
        m_cache.wrapped = Vec2(width, TextLayout(Styled(), m_format, width).Size().y);
    return m_cache.wrapped->y;
}

const TextLayout& Text::LayoutIn(Vec2 box) const {
    TextLayout& layout = m_cache.layout;
    // Stores the new box while comparing the old one; an empty optional equals no box. There is
    // one slot, so another box overwrites the layout that earlier references point to.
    if (std::exchange(m_cache.box, box) == box) return layout;

    TextFormat format = m_format;
    const float width = m_wraps ? box.x : kInfinity;
    layout = TextLayout(Styled(), format, width);
    // From 20 with a minimum of 17.5 it tries 19, 18 and 17.5. Styled scales are relative to the
    // font size, so enlarged words shrink in step.
    while (m_minSize > 0 && format.size > m_minSize && (!layout.Fits(box) || layout.SplitsAWord())) {
        format.size = std::max(format.size - 1, m_minSize);
        layout = TextLayout(Styled(), format, width);
    }
    if (m_truncates) layout.Truncate(box, format);
    return layout;
}

Vec2 Text::LineOrigin(const TextLine& line, const Engine::Rect& rect) const {
    // Even empty text has a last line. In a rectangle 100 high from y 0, text 40 high aligned at
    // 0.5 starts at 60 * 0.5 + 40 = 70, and a line with top 20 at 50.
    const TextLine& last = LayoutIn(rect.Size()).Lines().back();
    const float height = last.top + last.height;
    return {rect.x + (rect.width - line.width) * m_alignment.x,
            rect.y + (rect.height - height) * m_alignment.y + height - line.top};
}

Rect Text::Extent(const Engine::Rect& rect) const {
    const Vec2 size = LayoutIn(rect.Size()).Size();
    const Vec2 corner = rect.Min() + (rect.Size() - size) * m_alignment;
    return {corner.x, corner.y, size.x, size.y};
}

std::optional<std::string> Text::LinkAt(Vec2 pixels) const {
    const Vec2 point = Rect().ScreenToLocal(pixels);
    const TextLayout& layout = Layout();
    for (const TextLine& line : layout.Lines()) {
        const Vec2 origin = LineOrigin(line);
        for (const PlacedCharacter& character : std::span(layout.Characters()).subspan(line.first, line.end - line.first)) {
            const Engine::Rect cell{origin.x + character.x, origin.y - line.height, character.advance, line.height};
            if (character.style.link >= 0 && cell.Contains(point)) return Styled().links[character.style.link];
        }
    }
    return {};
}

void Text::Build(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place) const {
    if (m_content.empty()) return;
    // AddLine asks for the layout of this same box; another size would replace the lines while
    // they are being walked.
    for (const TextLine& line : LayoutIn(place.rect.Size()).Lines()) AddLine(mesh, atlas, place, line);
    if (m_shadow) AddShadow(mesh, place.pixelsPerUnit);
}

void Text::AddLine(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place, const TextLine& line) const {
    const Vec2 origin = LineOrigin(line, place.rect);
    if (!place.toScreen.Enclose({origin.x, origin.y - line.height, line.width, line.height}).Overlaps(place.clip)) return;

    for (std::size_t i = line.first; i < line.end; ++i) {
        const PlacedCharacter& character = m_cache.layout.Characters()[i];
        const std::optional<Engine::Color>& own = character.style.color;
        const Engine::Color color = own ? own->WithAlpha(own->a * Alpha()) : Color();
        const Vec2 pen(origin.x + character.x, origin.y - (line.baseline - line.top));
        if (character.glyph) AddGlyph(mesh, atlas, place, character, pen, color);
        // Spaces have no glyph but still get their stroke, so the underline runs on between words.
        if (character.style.underline) {
            const Engine::Rect stroke{pen.x, pen.y - character.size * kUnderlineDrop, character.advance,
                                      character.size * kUnderlineThickness};
            mesh.AddQuad(place.Snap(stroke), atlas.White(), color);
        }
    }
}

void Text::AddShadow(CanvasMesh& mesh, float pixelsPerUnit) const {
    // Whole pixels, at least one: size 24 at 1.5 pixels a unit gives 2.16, so 2 pixels, or 1.33
    // units.
    const float drop = std::max(Round(m_format.size * kShadowDrop * pixelsPerUnit), 1.0f) / pixelsPerUnit;
    const std::size_t count = mesh.vertices.size();
    mesh.vertices.resize(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        CanvasVertex& shadow = mesh.vertices[i];
        // The letters move to the back half and their shadows take the front, so that quads drawn
        // in order put the letters on top.
        mesh.vertices[count + i] = shadow;
        shadow.position += Vec2(drop, -drop);
        shadow.color = m_shadow->WithAlpha(m_shadow->a * shadow.color.a);
    }
}

}  // namespace Engine
