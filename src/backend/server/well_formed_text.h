#pragma once

#include <string_view>

namespace Backend {

/// False when a byte of the text is no part of a well-formed UTF-8 character, which other readers would show as U+FFFD: what
/// a player writes is kept only as he wrote it.
bool IsUtf8(std::string_view text);

}  // namespace Backend
