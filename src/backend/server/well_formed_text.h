#pragma once

#include <string>
#include <string_view>

namespace Backend {

/// False when a byte of the text is no part of a well-formed UTF-8 character, which other readers would show as U+FFFD: what
/// a player writes is kept only as he wrote it.
bool IsUtf8(std::string_view text);

/// False for a character that other players would not see as written: a control, one that turns the direction of the text
/// around it, or one of no width.
bool IsShown(char32_t character);

/// A line as others are shown it: breaks and tabs become spaces, and the characters that are not shown go. The text must be
/// UTF-8.
std::string ShownLine(std::string_view text);

}  // namespace Backend
