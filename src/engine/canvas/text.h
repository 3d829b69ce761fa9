#pragma once

#include <optional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text/text_layout.h"

namespace Engine {

/// Words in a rectangle. They may carry the tags of ParseMarkup unless the text is literal, as all that players write must be.
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& Content() const { return m_content; }
    void SetContent(std::string content) { Change(m_content, std::move(content)); }
    /// What a reader sees, without tags and in the letter case of the content.
    std::string PlainContent() const { return m_isLiteral ? m_content : StripMarkup(m_content); }
    bool IsLiteral() const { return m_isLiteral; }
    void SetIsLiteral(bool isLiteral) { Change(m_isLiteral, isLiteral); }

    float FontSize() const { return m_format.size; }
    void SetFontSize(float size) { Change(m_format.size, size); }
    const std::string& FontFamily() const { return m_format.family; }
    void SetFontFamily(std::string family) { Change(m_format.family, std::move(family)); }
    void SetIsBold(bool isBold) { Change(m_format.bold, isBold); }
    void SetWraps(bool wraps) { Change(m_wraps, wraps); }
    /// The font shrinks, down to this size, until the text fits; 0 never shrinks it.
    void SetMinFontSize(float size) { Change(m_minSize, size); }
    /// Fractions of the rectangle, y up: (0, 1) is top left.
    void SetAlignment(Vec2 alignment) { m_alignment = alignment; }
    /// Takes everything but content and colour from another.
    void CopyFormat(const Text& other);

    float PreferredSize(int axis) const override { return axis == kHorizontal ? PreferredWidth() : PreferredHeight(); }
    /// The width without wrapping.
    float PreferredWidth() const;
    float PreferredWidth(std::string_view content) const;
    /// The height when wrapped to the present width.
    float PreferredHeight() const;
    /// The lines as they are shown in the present rectangle.
    const TextLayout& Layout() const { return LayoutIn(Rect().Size()); }
    int LineCount() const { return static_cast<int>(Layout().Lines().size()); }
    /// The upper left corner of a line, in the rectangle's space.
    Vec2 LineOrigin(const TextLine& line) const { return LineOrigin(line, Rect().LocalRect()); }
    /// The box around the words, in the space of `rect`.
    Engine::Rect Extent(const Engine::Rect& rect) const;
    /// The id of the <link> under a point of the screen.
    std::optional<std::string> LinkAt(Vec2 pixels) const;

private:
    /// What has been worked out since the text last changed.
    struct Cache {
        std::optional<StyledText> styled;
        std::optional<float> width;
        std::optional<Vec2> wrapped;  ///< A width, and the height that it gives.
        std::optional<Vec2> box;
        TextLayout layout;  ///< For `box`.
    };

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        m_cache = {};
        TouchLayout();
    }

    void Build(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place) const override;
    void AddLine(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place, const TextLine& line) const;
    void AddShadow(CanvasMesh& mesh, float pixelsPerUnit) const;
    StyledText Parse(std::string_view content) const;
    const StyledText& Styled() const;
    const TextLayout& LayoutIn(Vec2 box) const;
    Vec2 LineOrigin(const TextLine& line, const Engine::Rect& rect) const;

    std::string m_content;
    TextFormat m_format;
    Vec2 m_alignment{0, 0.5f};
    std::optional<Engine::Color> m_shadow;
    float m_minSize = 0;  ///< Canvas units: the smallest size to which the text shrinks to fit; 0 never shrinks it.
    bool m_wraps = false;
    bool m_truncates = false;
    bool m_isLiteral = false;
    mutable Cache m_cache;
};

}  // namespace Engine
