#include "game/ui_layer/tools/account_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/text/font.h"
#include "engine/core/text.h"

namespace Orv {

Refusal RefuseNickname(std::string_view name, const std::function<bool(char32_t)>& isDrawable) {
    const std::string trimmed = Engine::Trim(name);
    if (trimmed.empty()) return {"UI_Nick_Blank", ""};
    const int length = Engine::TextLength(trimmed);
    if (length < kShortestNickname) return {"UI_Nick_TooShort", ""};
    if (length > kLongestNickname) return {"UI_Nick_TooLong", ""};
    // Words that a run of blanks holds apart read as two players' names in a list.
    if (trimmed.find("  ") != std::string::npos) return {"UI_Nick_Spaces", ""};
    for (const char32_t character : Engine::ToUtf32(trimmed)) {
        if (character == U'<' || character == U'>' || character == U'#')
            return {"UI_Nick_Markup", Engine::ToUtf8(std::u32string(1, character))};
        if (character < U' ' || !isDrawable(character))
            return {"UI_Nick_Undrawable", fmt::format("U+{:04X}", unsigned(character))};
    }
    return {};
}

Refusal RefuseNickname(std::string_view name) {
    const Engine::Font& font = Engine::Font::Find(Engine::Font::kDefaultFamily, false);
    return RefuseNickname(name, [&font](char32_t character) { return font.HasOwnGlyph(character); });
}

Refusal RefuseAddress(std::string_view address) {
    const std::string text = Engine::Trim(address);
    const auto at = text.find('@');
    const bool hasOneAt = at != std::string::npos && text.find('@', at + 1) == std::string::npos;
    const bool hasBlank = std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; });
    const std::string domain = hasOneAt ? text.substr(at + 1) : "";
    const auto dot = domain.find('.');
    const bool isDomain = dot != std::string::npos && dot > 0 && dot + 1 < domain.size();
    if (text.empty()) return {"UI_Mail_Blank", ""};
    if (!hasOneAt || at == 0 || !isDomain || hasBlank) return {"UI_Mail_Malformed", ""};
    return {};
}

Refusal RefusePassword(std::string_view password) {
    if (Engine::TextLength(std::string(password)) < kShortestPassword) return {"UI_Password_TooShort", ""};
    return {};
}

}  // namespace Orv
