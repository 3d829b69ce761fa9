#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tamric::Logger {

/// The kinds of fragment in a line of the structured log.
enum class ConsoleThemeStyle {
    Text,
    SecondaryText,
    TertiaryText,
    Invalid,
    Null,
    Name,
    String,
    Number,
    Boolean,
    Scalar,
    LevelVerbose,
    LevelDebug,
    LevelInformation,
    LevelWarning,
    LevelError,
    LevelFatal,
};

/// The rich-text tags around each kind of fragment. A style without an entry is written bare.
class ConsoleTheme {
public:
    /// What opens a fragment and what closes it.
    struct Tags {
        std::string opening;
        std::string closing;
    };

    explicit ConsoleTheme(std::map<ConsoleThemeStyle, Tags> styles = {}) : m_styles(std::move(styles)) {}

    static const ConsoleTheme& None();
    static const ConsoleTheme& Literate();
    static const ConsoleTheme& Code();

    const Tags& TagsOf(ConsoleThemeStyle style) const;

private:
    std::map<ConsoleThemeStyle, Tags> m_styles;
};

/// Text being written in a theme. It counts its tags' characters, so that it can be padded by what is seen.
class ThemedText {
public:
    explicit ThemedText(const ConsoleTheme& theme) : m_theme(theme) {}

    /// An empty text in the same theme, for a piece that is to be padded or styled as a whole.
    ThemedText Buffer() const { return ThemedText(m_theme); }

    void Write(std::string_view bare) { m_text += bare; }
    void Write(ConsoleThemeStyle style, std::string_view fragment);
    void Write(ConsoleThemeStyle style, const ThemedText& piece);
    void WritePadded(const ThemedText& piece, int alignment);

    const std::string& Text() const { return m_text; }
    int InvisibleCount() const { return m_invisibleCount; }

private:
    const ConsoleTheme& m_theme;
    std::string m_text;
    int m_invisibleCount = 0;
};

namespace Padding {

/// Fills up with blanks to the alignment's width: in front, or behind when it is negative.
std::string Apply(std::string_view value, int alignment);
int Widen(int alignment, int amount);

}  // namespace Padding
}  // namespace Tamric::Logger
