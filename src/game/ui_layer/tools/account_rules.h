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
constexpr int kShortestAddress = 4;
constexpr int kShortestRecoveryAddress = 5;
/// Others can reach an account by its address alone, so its password is longer than the form's four; the form says so.
constexpr int kShortestPassword = 6;

/// Judges the name as it will be sent, without blanks at its ends. A name of blanks, too short or too long, with a character that
/// would be read as markup, or one that the game's font cannot draw, is refused.
Refusal RefuseNickname(std::string_view name, const std::function<bool(char32_t)>& isDrawable);
/// The same, for the game's own font.
Refusal RefuseNickname(std::string_view name);
/// Whether the name form may send what was typed: a name long enough, and not the suggested one, which "Later" keeps.
bool CanConfirmNickname(std::string_view typed, std::string_view suggested);
/// An address needs an "@" and at least four characters; the server judges the rest.
Refusal RefuseAddress(std::string_view address);
/// A new password is sent only to an address with an "@" and at least five characters.
bool CanRecoverPassword(std::string_view address);
Refusal RefusePassword(std::string_view password);

}  // namespace Orv
