/*
 * Wraps text fragments in rich-text tags chosen by style, and pads them by the width that remains
 * once the tags are not shown. A theme maps styles to pairs of tags, which `ThemedText` looks up
 * as it appends. Beside the text it counts the characters that belong to tags, and padding relies
 * on that count. Code that appends tags must therefore raise the count by their length, or later
 * alignment comes out too narrow.
 */
#include "game/foundation/logging/console_theme.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Tamric::Logger {
namespace {

ConsoleTheme::Tags Colored(std::string_view color, std::string_view emphases = {}) {
    ConsoleTheme::Tags tags{fmt::format("<color={}>", color), "</color>"};
    for (const char emphasis : emphases) {
        tags.opening += fmt::format("<{}>", emphasis);
        // Closing tags go in at the front so that they nest: "bi" opens with colour, b, i and
        // closes with i, b, colour.
        tags.closing.insert(0, fmt::format("</{}>", emphasis));
    }
    return tags;
}

}  // namespace

const ConsoleTheme& ConsoleTheme::None() {
    static const ConsoleTheme theme;
    return theme;
}

const ConsoleTheme& ConsoleTheme::Literate() {
    using enum ConsoleThemeStyle;
    // Built on the first call and kept until the program ends, so the returned reference may be
    // held.
    static const ConsoleTheme theme({
        {Text, Colored("white")},
        {SecondaryText, Colored("#C7C7C7")},
        {TertiaryText, Colored("#686868")},
        {Invalid, Colored("#FFFA75")},
        {Null, Colored("#0066FA")},
        {Name, Colored("#C7C7C7")},
        {String, Colored("#19D8FD")},
        {Number, Colored("#FD40D3")},
        {Boolean, Colored("#0066FA")},
        {Scalar, Colored("#65FBB3")},
        {LevelVerbose, Colored("#C7C7C7")},
        {LevelDebug, Colored("#C7C7C7")},
        {LevelInformation, Colored("#FFFFFF")},
        {LevelWarning, Colored("#FFFA75")},
        {LevelError, Colored("#AE140B", "b")},
        {LevelFatal, Colored("#FD2114", "bi")},
    });
    return theme;
}

const ConsoleTheme& ConsoleTheme::Code() {
    using enum ConsoleThemeStyle;
    static const ConsoleTheme theme({
        {Text, Colored("#DADADA")},
        {SecondaryText, Colored("#949494")},
        {TertiaryText, Colored("#DADADA")},
        {Invalid, Colored("#FFFA72")},
        {Null, Colored("#11B0D5")},
        {Name, Colored("#62D8FD")},
        {String, Colored("#FEAE8A")},
        {Number, Colored("#B0D6B1")},
        {Boolean, Colored("#11B0D5")},
        {Scalar, Colored("#62D6B1")},
        {LevelVerbose, Colored("#C7C7C7")},
        {LevelDebug, Colored("#C7C7C7")},
        {LevelInformation, Colored("#FFFFFF")},
        {LevelWarning, Colored("#FFFCB4")},
        {LevelError, Colored("#FD2960", "b")},
        {LevelFatal, Colored("#FD2960", "b")},
    });
    return theme;
}

const ConsoleTheme::Tags& ConsoleTheme::TagsOf(ConsoleThemeStyle style) const {
    // A style that the theme does not list gets empty tags, and its text goes out unmarked.
    static const Tags kBare;
    const auto entry = m_styles.find(style);
    return entry == m_styles.end() ? kBare : entry->second;
}

void ThemedText::Write(ConsoleThemeStyle style, std::string_view fragment) {
    const auto& [opening, closing] = m_theme.TagsOf(style);
    m_text.append(opening).append(fragment).append(closing);
    m_invisibleCount += static_cast<int>(opening.size() + closing.size());
}

void ThemedText::Write(ConsoleThemeStyle style, const ThemedText& piece) {
    Write(style, piece.m_text);
    // The call above counted only the new outer tags; those already inside the piece are added
    // here.
    m_invisibleCount += piece.m_invisibleCount;
}

void ThemedText::WritePadded(const ThemedText& piece, int alignment) {
    // A "42" in a 7-character hex colour carries 15 + 8 = 23 tag characters and is 25 long.
    // Alignment 5 is widened to 28, so 3 blanks are added and 5 characters show.
    m_text += Padding::Apply(piece.m_text, Padding::Widen(alignment, piece.m_invisibleCount));
    m_invisibleCount += piece.m_invisibleCount;
}

std::string Padding::Apply(std::string_view value, int alignment) {
    // Text that is already wide enough gets no blanks and is not cut.
    const std::string blanks(static_cast<std::size_t>(std::max(std::abs(alignment) - Engine::TextLength(value), 0)), ' ');
    // A negative alignment puts the text at the left with the blanks after it, a positive one at
    // the right.
    return alignment < 0 ? std::string(value) + blanks : blanks + std::string(value);
}

int Padding::Widen(int alignment, int amount) {
    // The sign carries the side, so the width grows away from zero: -5 widened by 23 is -28.
    return alignment < 0 ? alignment - amount : alignment + amount;
}

}  // namespace Tamric::Logger
