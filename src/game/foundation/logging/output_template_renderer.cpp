/*
 * Writes a log event as themed text by walking the template's tokens in order and appending each
 * to one ThemedText. Built-in names are handled first, and any other name is looked up among the
 * event's properties. Padding must go by visible characters, so a piece is either padded before
 * its tags are added, or built in a buffer that counts them.
 */
#include "game/foundation/logging/output_template_renderer.h"

#include "engine/core/text.h"

namespace Tamric::Logger {
namespace {

using Style = ConsoleThemeStyle;

std::string Cased(std::string_view text, std::string_view format) {
    if (format == "u") return Engine::ToUpper(text);
    return format == "w" ? Engine::ToLower(text) : std::string(text);
}

// Relies on both enumerations listing the levels in the same order, from Verbose at 0: Warning is
// 3, and LevelVerbose + 3 is LevelWarning. A level inserted in only one of them would shift the
// styles.
Style LevelStyle(Level level) {
    return static_cast<Style>(static_cast<int>(Style::LevelVerbose) + static_cast<int>(level));
}

void RenderException(std::string_view exception, ThemedText& output) {
    // Outer line breaks are trimmed first, so that no blank lines are written around the
    // exception. Lines indented by three blanks, as stack frames are, get the dimmer style.
    for (const std::string& line : Engine::Split(Engine::Trim(exception, "\n"), '\n')) {
        output.Write(line.starts_with("   ") ? Style::SecondaryText : Style::Text, line + "\n");
    }
}

void RenderEventProperty(const Token& token, const PropertyValue* value, ThemedText& output) {
    // A missing property still fills its width, which keeps the columns after it in place.
    if (!value) return output.Write(Padding::Apply("", token.alignment));
    // Rendered without a theme, so that the padding below counts no tags; the padded whole then
    // gets a single style.
    ThemedText plain(ConsoleTheme::None());
    if (const std::string* text = value->Text()) {
        plain.Write(Cased(*text, token.format));
    } else {
        ThemedValueFormatter::For({}).Format(*value, plain, token.format);
    }
    output.Write(Style::SecondaryText, Padding::Apply(plain.Text(), token.alignment));
}

}  // namespace

std::string OutputTemplateRenderer::Format(const LogEvent& event) const {
    ThemedText output(m_theme);
    for (const Token& token : m_template.Tokens()) Render(token, event, output);
    return output.Text();
}

void OutputTemplateRenderer::Render(const Token& token, const LogEvent& event, ThemedText& output) const {
    if (!token.IsPlaceholder()) {
        output.Write(Style::TertiaryText, token.text);
    } else if (token.name == "Level") {
        output.Write(LevelStyle(event.level), Padding::Apply(GetLevelMoniker(event.level, token.format), token.alignment));
    } else if (token.name == "NewLine") {
        // The line break is itself a character of the padded text, so the width grows by one to
        // leave the asked number of blanks.
        output.Write(Padding::Apply("\n", Padding::Widen(token.alignment, 1)));
    } else if (token.name == "Exception") {
        if (event.exception) RenderException(*event.exception, output);
    } else if (token.name == "Timestamp") {
        output.Write(Style::SecondaryText, Padding::Apply(ScalarText(event.timestamp, token.format), token.alignment));
    } else if (token.name == "Message") {
        ThemedText message = output.Buffer();
        RenderMessage(event.message, event.properties, message, token.format);
        output.WritePadded(message, token.alignment);
    } else if (token.name == "Properties") {
        RenderProperties(token, event, output);
    } else {
        RenderEventProperty(token, event.properties.Find(token.name), output);
    }
}

void OutputTemplateRenderer::RenderProperties(const Token& token, const LogEvent& event, ThemedText& output) const {
    // Works on a copy, as the event is shared with other sinks. A property goes if either the
    // message or this template mentions it, so nothing is shown twice.
    Structure rest{.members = event.properties};
    rest.members.EraseIf(
        [&](const auto& member) { return event.message.Mentions(member.first) || m_template.Mentions(member.first); });
    ThemedText text = output.Buffer();
    ThemedValueFormatter::For(token.format).Format(std::move(rest), text);
    output.WritePadded(text, token.alignment);
}

std::string GetLevelMoniker(Level level, std::string_view format) {
    constexpr int kLongestAbbreviation = 4;
    constexpr std::string_view kAbbreviations[][kLongestAbbreviation] = {
        {"V", "Vb", "Vrb", "Verb"}, {"D", "De", "Dbg", "Dbug"}, {"I", "In", "Inf", "Info"},
        {"W", "Wn", "Wrn", "Warn"}, {"E", "Er", "Err", "Eror"}, {"F", "Fa", "Ftl", "Fatl"},
    };
    const std::string_view name = LevelName(level);
    // A width is read only from formats of two or three characters; others, such as "u", give the
    // full name in that case. "u3" for Information has width 3, picks "Inf" from the table and
    // yields "INF". "u0" gives an empty text, and "x3", whose letter is unknown, the unchanged
    // name.
    if (format.size() != 2 && format.size() != 3) return Cased(name, format);
    const int width = Engine::ParseInt(format.substr(1)).value_or(0);
    if (width < 1) return {};
    if (width > kLongestAbbreviation) return Engine::Substring(name, 0, width);
    if (!Engine::Contains("tuw", format.substr(0, 1))) return std::string(name);
    return Cased(kAbbreviations[static_cast<int>(level)][width - 1], format.substr(0, 1));
}

}  // namespace Tamric::Logger
