/*
 * Builds short strings for display and debugging out of texts, colours, times and names, and keeps
 * nothing between calls but one compiled pattern.
 */
#include "game/foundation/helpers/text_helpers.h"

#include "engine/core/crypto.h"
#include "engine/core/math.h"
#include "engine/core/regex.h"

namespace Orv {

using namespace Engine;

std::string ExtensionMethods::FirstLetterToUpper(std::string_view text) {
    return ToUpper(Substring(text, 0, 1)) + Substring(text, 1);
}
std::string ExtensionMethods::GetTimeString(const DateTime& time) {
    return time.ToString("HH:mm:ss");
}

std::string ExtensionMethods::Concat(const std::vector<std::string>* texts, int start, int count) {
    if (texts == nullptr) return {};
    const int length = static_cast<int>(texts->size());
    // The count is cut to what is left: of 5 elements, start 3 and count 4 give min(4, 2) and so
    // end 5. A start past the end makes the second term negative, and the loop does not run.
    const int end = start + std::min(count < 0 ? length : count, length - start);
    std::string joined;
    for (int index = start; index < end; ++index) joined += "\n" + texts->at(static_cast<std::size_t>(index));
    return joined;
}

std::string HelpTools::To2DToolKitColorFormatString(Color color, std::string_view prefix) {
    // Two digits are a minimum, not a limit: a channel of 1 gives FF, but one of 2 would give 1FE
    // and lengthen the code.
    const auto channel = [](float value) { return fmt::format("{:02X}", ToInt(value * 255)); };
    return fmt::format("{0}{1}{2}{3}{4}", prefix, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

std::string HelpTools::MakeFirstLetterBigAndSmallAnother(std::string_view text) {
    return ExtensionMethods::FirstLetterToUpper(ToLower(text));
}

std::string MiscTools::CheckIfNull(const void* object, std::string_view name) {
    return fmt::format("{} {}", name, object != nullptr ? "is NOT NULL" : "is NULL");
}

std::string MiscTools::Base64Encode(std::string_view text) {
    return ToBase64(AsBytes(text));
}

int MiscTools::FindFirstInString(std::string_view text, const std::function<bool(char32_t)>& predicate) {
    int index = 0;
    // The text is widened first, so the result is no byte offset into `text` once a character
    // before it takes several bytes.
    for (const char32_t character : ToUtf32(text)) {
        if (predicate(character)) return index;
        ++index;
    }
    return -1;
}

std::string EnumExtensions::ToFriendlyString(std::string_view name) {
    // The three breaks fall before the last capital of a run that starts a word, before a capital
    // after anything else, and between a letter and a non-letter: "HTTPServer2" gives "HTTP Server
    // 2". They match no characters, so the replacement only inserts. The (?x) makes the blanks in
    // the pattern itself count for nothing.
    static const Regex kWordBreak("(?x)(?<=[A-Z])(?=[A-Z][a-z]) | (?<=[^A-Z])(?=[A-Z]) | (?<=[A-Za-z])(?=[^A-Za-z])");
    return kWordBreak.Replace(name, " ");
}

}  // namespace Orv
