/*
 * Turns a page's text key into the shown text plus the places of its pictures, links and
 * separators. `Prepare` localizes and decorates the text, `TakeCommands` swaps the braced commands
 * for what stands for them and records their byte ranges, and `Runs` looks those ranges up in the
 * label's layout. `Parse` overwrites the label's content, which has to be in place before the
 * layout is read.
 */
#include "game/ui_layer/widgets/tamric_text_box_page.h"

#include "engine/canvas/text.h"
#include "engine/core/regex.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {
namespace {

constexpr std::string_view kHardBlank = "\u00A0";
constexpr float kImageInset = 4;  ///< By which a picture is smaller than the font, and a link taller.
constexpr float kImageDrop = 2;
constexpr float kSeparatorDrop = 6;

/// One command, with the bytes of the shown text that stand for it.
struct TamricTextBoxCommand {
    bool isSeparator = false;
    std::string image;
    std::string text;
    std::string link;
    std::size_t start = 0;
    std::size_t end = 0;
};

std::string Colored(const std::string& text, Color color) {
    return KelTools::ColorToString(color) + text + "</color>";
}

std::string Prepare(const TamricTextBoxParser& style, const std::string& key) {
    std::string text = Trim(Replace(KelTools::UnescapeLines(KelGUI::Localize(key)), "|", ""));
    // Needs the real line breaks that `UnescapeLines` yields. The braces added here are read later
    // as a separator command.
    if (style.useSeparators) text = Replace(text, "\n\n", "\n{-}\n");
    if (!style.quotesColor) return text;
    const std::vector<RegexMatch> quotes = Regex(R"("\S+")").Matches(text);
    // Back to front, so that a replacement does not shift the offsets of the quotes still to come.
    for (auto quote = quotes.rbegin(); quote != quotes.rend(); ++quote) {
        text.replace(quote->offset, quote->groups[0].size(), Colored(quote->groups[0], *style.quotesColor));
    }
    return text;
}

TamricTextBoxCommand ReadCommand(const TamricTextBoxParser& style, std::string_view inside) {
    if (inside == "-") return {.isSeparator = true};
    std::vector<std::string> parts = Split(inside, ',');
    const bool isLink = parts.size() > 2;
    // Missing parts become empty and a fourth is dropped. The link test has to come before, while
    // the count is still the written one.
    parts.resize(3);
    if (isLink && style.linksColor) parts[1] = Colored(parts[1], *style.linksColor);
    if (isLink && style.useLinksItalic) parts[1] = "<i>" + parts[1] + "</i>";
    return {.image = parts[0], .text = parts[1], .link = parts[2]};
}

/// Replaces each command in `text` by what is shown for it.
std::vector<TamricTextBoxCommand> TakeCommands(const TamricTextBoxParser& style, std::string& text, const std::string& spacer) {
    static const Regex kCommand(R"(\{([^{}]*)\})");
    std::vector<TamricTextBoxCommand> commands;
    // The search goes on behind the replacement, so inserted text is not read as a command and
    // earlier byte ranges stay valid.
    for (std::size_t from = 0; const auto match = kCommand.Match(text, from); from = commands.back().end) {
        TamricTextBoxCommand& command = commands.emplace_back(ReadCommand(style, match->groups[1]));
        const std::string shown =
            command.isSeparator ? std::string(kHardBlank) : (command.image.empty() ? "" : spacer) + command.text;
        // With a spacer of 6 bytes, {coin,10} at byte 4 becomes 8 bytes and covers 4 up to, but
        // not including, 12.
        text.replace(match->offset, match->groups[0].size(), shown);
        command.start = match->offset;
        command.end = command.start + shown.size();
    }
    return commands;
}

/// The box around a command's characters on each line that has any.
std::vector<Rect> Runs(const TextLayout& layout, const TamricTextBoxCommand& command) {
    std::vector<Rect> runs;
    for (const TextLine& line : layout.Lines()) {
        // A line without the command's characters leaves left above right and yields no box.
        float left = kInfinity;
        float right = 0;
        for (const PlacedCharacter& character : std::span(layout.Characters()).subspan(line.first, line.end - line.first)) {
            if (character.offset < command.start || character.offset >= command.end) continue;
            left = std::min(left, character.x);
            right = character.x + character.advance;
        }
        if (left < right) runs.push_back({left, line.top, right - left, line.height});
    }
    return runs;
}

}  // namespace

int TamricTextBoxParser::ImageSize(const Text& label) {
    return ToInt(label.FontSize() - kImageInset);
}

std::string TamricTextBoxParser::SpacesInImage(const Text& label) {
    const float blank = std::max(label.PreferredWidth(kHardBlank), 1.0f);
    std::string spacer;
    // Counts down to 0 inclusive, so there is one blank more than covers the picture: a size of 20
    // with blanks of 6 gets 5.
    for (int count = CeilToInt(static_cast<float>(ImageSize(label)) / blank); count >= 0; --count) spacer += kHardBlank;
    return spacer;
}

TamricTextBoxPage TamricTextBoxParser::Parse(TamricTextBoxPage page, Text& label) const {
    // Drops the pictures, links and separators of an earlier parse, which would otherwise be
    // doubled.
    page = {page.ID, page.Title, Prepare(*this, page.Text), page.TitleImage};
    const std::string spacer = SpacesInImage(label);
    const std::vector<TamricTextBoxCommand> commands = TakeCommands(*this, page.Text, spacer);
    label.SetContent(page.Text);

    const float linkHeight = label.FontSize() + static_cast<float>(linkOversize) + kImageInset;
    for (const TamricTextBoxCommand& command : commands) {
        const std::vector<Rect> runs = Runs(label.Layout(), command);
        if (runs.empty()) continue;
        const Vec2 corner = runs.front().Min();
        if (command.isSeparator) page.Separators.push_back(ToInt(corner.y + kSeparatorDrop));
        if (!command.image.empty())
            page.Images.push_back({command.image, corner + Vec2(label.PreferredWidth(spacer) / 2, kImageDrop)});
        // A link wrapped over two lines gives two entries with the same tag, the lower line first.
        for (auto run = runs.rbegin(); run != runs.rend() && !command.link.empty(); ++run) {
            page.Links.push_back({command.link, run->Min(), {run->width, linkHeight}});
        }
    }
    return page;
}

}  // namespace Orv
