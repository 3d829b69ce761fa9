#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/text.h"

namespace Orv::ExtensionMethods {

std::string FirstLetterToUpper(std::string_view text);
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

namespace Orv::EnumExtensions {

/// Parts a name into words: "Tier10Tank" gives "Tier 10 Tank".
std::string ToFriendlyString(std::string_view name);

}  // namespace Orv::EnumExtensions
