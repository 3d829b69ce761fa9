/*
 * Decides whether what a player typed into the account forms may be sent, and names the text key
 * of the refusal if not. The checks run in a fixed order and the first that fails gives the
 * answer, so a blank name is reported as blank and not as too short. Names and addresses are
 * trimmed before they are judged.
 */
#include "game/ui_layer/tools/account_rules.h"

#include <fmt/format.h>

#include "engine/canvas/text/font.h"
#include "engine/core/text.h"

namespace Orv {

Refusal RefuseNickname(std::string_view name, const std::function<bool(char32_t)>& isDrawable) {
    const std::string trimmed = Engine::Trim(name);
    if (trimmed.empty()) return {"UI_Nick_Blank", ""};
    const int length = Engine::TextLength(trimmed);
    // Counted after trimming: "  ab  " has a length of 2 and is too short.
    if (length < kShortestNickname) return {"UI_Nick_TooShort", ""};
    if (length > kLongestNickname) return {"UI_Nick_TooLong", ""};
    // Words that a run of blanks holds apart read as two players' names in a list.
    if (trimmed.find("  ") != std::string::npos) return {"UI_Nick_Spaces", ""};
    // Whole code points are compared, since one character may take several bytes in UTF-8.
    for (const char32_t character : Engine::ToUtf32(trimmed)) {
        if (character == U'<' || character == U'>' || character == U'#')
            return {"UI_Nick_Markup", Engine::ToUtf8(std::u32string(1, character))};
        // A tab inside the name is below U+0020 and is reported as "U+0009".
        if (character < U' ' || !isDrawable(character))
            return {"UI_Nick_Undrawable", fmt::format("U+{:04X}", unsigned(character))};
    }
    return {};
}

Refusal RefuseNickname(std::string_view name) {
    const Engine::Font& font = Engine::Font::Find(Engine::Font::kDefaultFamily, false);
    return RefuseNickname(name, [&font](char32_t character) { return font.HasOwnGlyph(character); });
}

bool CanConfirmNickname(std::string_view typed, std::string_view suggested) {
    const std::string trimmed = Engine::Trim(typed);
    return Engine::TextLength(trimmed) >= kShortestNickname && trimmed != suggested;
}

Refusal RefuseAddress(std::string_view address) {
    const std::string text = Engine::Trim(address);
    if (text.empty()) return {"UI_Mail_Blank", ""};
    if (text.find('@') == std::string::npos || Engine::TextLength(text) < kShortestAddress) return {"UI_Mail_Malformed", ""};
    return {};
}

bool CanRecoverPassword(std::string_view address) {
    const std::string text = Engine::Trim(address);
    // "a@bc" has four characters, so RefuseAddress accepts it while this gives false.
    return text.find('@') != std::string::npos && Engine::TextLength(text) >= kShortestRecoveryAddress;
}

Refusal RefusePassword(std::string_view password) {
    // Counted as typed, blanks included; nothing is trimmed here.
    if (Engine::TextLength(std::string(password)) < kShortestPassword) return {"UI_Password_TooShort", ""};
    return {};
}

}  // namespace Orv
