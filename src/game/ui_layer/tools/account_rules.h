#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Orv {

/// Why a form's entry cannot be sent: a text key and, for some keys, the character at fault. An empty key lets it go.
struct Refusal {
    std::string key;
    std::string argument;

    explicit operator bool() const { return !key.empty(); }
};

// In characters. The server takes names up to 20 and passwords from 6.
constexpr int kShortestNickname = 4;
constexpr int kLongestNickname = 16;
constexpr int kShortestPassword = 6;

/// Judges the name as it will be sent, without blanks at its ends. A name of blanks, too short or too long, with a character that
/// would be read as markup, or one that the game's font cannot draw, is refused.
Refusal RefuseNickname(std::string_view name, const std::function<bool(char32_t)>& isDrawable);
/// The same, for the game's own font.
Refusal RefuseNickname(std::string_view name);
/// An address needs one "@", something before it and a dot in the domain, and no blanks.
Refusal RefuseAddress(std::string_view address);
Refusal RefusePassword(std::string_view password);

}  // namespace Orv
