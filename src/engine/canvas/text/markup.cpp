/*
 * Turns tagged text into characters that each carry their full style. MarkupReader walks the bytes
 * once and stamps m_style on each character; a '<' that starts no known tag is read as an ordinary
 * character. Opening a colour or size pushes the outer value, and closing restores it. StripMarkup
 * uses the same reader, so it agrees with the display on what counts as a tag.
 */
#include "engine/canvas/text/markup.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr std::string_view kLiteralStart = "<noparse>";
constexpr std::string_view kLiteralEnd = "</noparse>";
constexpr std::size_t kLongestTag = 128;
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 8;

std::optional<float> ReadScale(std::string_view value, float fontSize) {
    const bool isOffset = value.starts_with('+') || value.starts_with('-');
    const std::optional<float> number = ParseFloat(Trim(value, "%"));
    if (!number) return {};
    // At font size 20, 30 gives 1.5, -5 gives 15 / 20 = 0.75 and 150% gives 1.5. A percentage is
    // not an offset: -50% is -0.5, clamped to 0.1.
    const float scale = value.ends_with('%') ? *number / 100 : (isOffset ? fontSize + *number : *number) / fontSize;
    return std::clamp(scale, kSmallestScale, kLargestScale);
}

/// Walks a text once, keeping the tags that are open.
class MarkupReader {
public:
    MarkupReader(std::string_view text, float fontSize) : m_text(text), m_fontSize(std::max(fontSize, 1.0f)) {}

    StyledText ReadRich() && {
        while (m_offset < m_text.size()) {
            if (m_text[m_offset] != '<' || !ReadTag()) ReadCharacter();
        }
        return std::move(m_result);
    }

    StyledText ReadLiteral() && {
        while (m_offset < m_text.size()) ReadCharacter();
        return std::move(m_result);
    }

private:
    void ReadCharacter() {
        const std::size_t offset = m_offset;
        const char32_t code = NextCharacter(m_text, m_offset);
        // Dropping carriage returns turns a CR LF pair into one break; offsets still count their
        // bytes.
        if (code != U'\r') m_result.characters.push_back({code, offset, m_style});
    }

    bool ReadTag() {
        if (m_text.substr(m_offset).starts_with(kLiteralStart)) return ReadLiteralSpan();
        // The '>' must come within 128 bytes, the '<' included, which bounds the search after a
        // stray '<'.
        const std::size_t length = m_text.substr(m_offset, kLongestTag).find('>');
        if (length == std::string_view::npos) return false;
        const std::string_view tag = m_text.substr(m_offset + 1, length - 1);
        // On false nothing has changed: m_offset and m_style are as before, and the caller reads
        // the '<' as text.
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
        m_offset += length + 1;
        return true;
    }

    bool ReadLiteralSpan() {
        m_offset += kLiteralStart.size();
        // Without an end tag the span runs to the end of the text; the offset then passes the
        // size, which ends the loop in ReadRich.
        const std::size_t end = std::min(m_text.find(kLiteralEnd, m_offset), m_text.size());
        while (m_offset < end) ReadCharacter();
        m_offset = end + kLiteralEnd.size();
        return true;
    }

    bool Open(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // The min keeps substr in range when there is no '=': a bare `color` gives an empty value.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);

        if (tag == "br") {
            m_result.characters.push_back({U'\n', m_offset, m_style});
        } else if (name == "color") {
            m_colors.push_back(std::exchange(m_style.color, Color::Parse(value)));
        } else if (name == "size") {
            // An unreadable size keeps the present scale but is still pushed, so its closing tag
            // pops its own entry.
            m_scales.push_back(std::exchange(m_style.scale, ReadScale(value, m_fontSize).value_or(m_style.scale)));
        } else if (name == "link") {
            m_style.link = static_cast<int>(m_result.links.size());
            m_result.links.emplace_back(value);
        } else {
            return Switch(tag, true);
        }
        return true;
    }

    bool Close(std::string_view name) {
        if (name == "color") {
            Restore(m_style.color, m_colors);
        } else if (name == "size") {
            Restore(m_style.scale, m_scales);
        } else if (name == "link") {
            m_style.link = -1;
        } else {
            return Switch(name, false);
        }
        return true;
    }

    bool Switch(std::string_view name, bool on) {
        // These flags have no stack: one closing tag ends the style however often it was opened.
        bool* flag = name == "b" ? &m_style.bold : name == "i" ? &m_style.italic : name == "u" ? &m_style.underline : nullptr;
        if (flag) *flag = on;
        return flag != nullptr;
    }

    template <class T>
    static void Restore(T& value, std::vector<T>& outer) {
        if (outer.empty()) return;
        value = outer.back();
        outer.pop_back();
    }

    std::string_view m_text;
    float m_fontSize;
    std::size_t m_offset = 0;
    CharacterStyle m_style;
    std::vector<std::optional<Color>> m_colors;
    std::vector<float> m_scales;
    StyledText m_result;
};

}  // namespace

StyledText ParseMarkup(std::string_view text, float fontSize) {
    return MarkupReader(text, fontSize).ReadRich();
}

StyledText ParseLiteral(std::string_view text) {
    return MarkupReader(text, 1).ReadLiteral();
}

std::string EscapeMarkup(std::string_view text) {
    // Each '<' gets a noparse span of its own. One span around the whole text would end early if
    // the text contained the end tag.
    return Replace(text, "<", fmt::format("{}<{}", kLiteralStart, kLiteralEnd));
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& character : ParseMarkup(text, 1).characters) AppendCharacter(plain, character.code);
    return plain;
}

}  // namespace Engine
