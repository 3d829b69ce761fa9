/*
 * Tests and tidies text one decoded character at a time. IsUtf8 and ShownLine walk it with the
 * same decoder, which moves the offset past what it read, and IsShown looks a character up in the
 * kHidden runs, both ends included.
 */
#include "backend/server/well_formed_text.h"

#include <algorithm>
#include <utility>

#include "engine/core/text.h"

namespace Backend {
namespace {

/// First and last of each run of characters that are not shown.
constexpr std::pair<char32_t, char32_t> kHidden[] = {
    {0x00, 0x1F},     {0x7F, 0x9F},                                          // controls
    {0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069},  // marks and overrides of direction
    {0x180E, 0x180E}, {0x200B, 0x200D}, {0x2060, 0x2064}, {0xFEFF, 0xFEFF},  // of no width
};

}  // namespace

bool IsUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr std::string_view kWrittenReplacement = "\xEF\xBF\xBD";
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        // A decoded U+FFFD may stand for a malformed byte or for that very character, so it passes
        // only when the text holds its own three bytes.
        if (Engine::NextCharacter(text, offset) == kReplacement && text.substr(start, offset - start) != kWrittenReplacement)
            return false;
    }
    return true;
}

bool IsShown(char32_t character) {
    return std::ranges::none_of(kHidden, [&](const auto& run) { return character >= run.first && character <= run.second; });
}

std::string ShownLine(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Engine::NextCharacter(text, offset);
        // Tested before IsShown, because these three lie in the hidden run 0x00 to 0x1F and would
        // vanish without leaving a space. A "\r\n" pair gives two spaces.
        if (character == '\t' || character == '\n' || character == '\r')
            shown += ' ';
        else if (IsShown(character))
            Engine::AppendCharacter(shown, character);
    }
    return shown;
}

}  // namespace Backend
