#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"

namespace Orv::ExtensionMethods {

std::string FirstLetterToUpper(std::string_view text);
/// Each of up to `count` elements from `start` on after a line feed; -1 takes them all. Empty for no array.
std::string Concat(const std::vector<std::string>* texts, int start, int count = -1);
/// "HH:mm:ss".
std::string GetTimeString(const Engine::DateTime& time);

/// "key: value" and the separator, for every entry of a map.
template <class Map>
std::string DebugString(const Map& map, std::string_view separator) {
    std::string text;
    for (const auto& [key, value] : map) text += Engine::Format("{0}: {1}{2}", key, value, separator);
    return text;
}

}  // namespace Orv::ExtensionMethods

namespace Orv::HelpTools {

/// The prefix and the four channels as two upper-case hexadecimal digits each.
std::string To2DToolKitColorFormatString(Engine::Color color, std::string_view prefix);
/// Lower case but for the first character.
std::string MakeFirstLetterBigAndSmallAnother(std::string_view text);

}  // namespace Orv::HelpTools

namespace Orv::MiscTools {

/// "name is NULL" or "name is NOT NULL".
std::string CheckIfNull(const void* object, std::string_view name);
/// The standard form of the text's bytes.
std::string Base64Encode(std::string_view text);
/// The index, counted in characters, of the first character that passes; -1 for none.
int FindFirstInString(std::string_view text, const std::function<bool(char32_t)>& predicate);

}  // namespace Orv::MiscTools

namespace Orv::EnumExtensions {

/// Parts a name into words: "Tier10Tank" gives "Tier 10 Tank".
std::string ToFriendlyString(std::string_view name);

}  // namespace Orv::EnumExtensions
