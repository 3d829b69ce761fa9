#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Orv::ExtensionMethods {

/// What to wrap a text in. An empty value adds no tag.
struct TextParameters {
    std::string color;
    std::string size;
    std::string style;  ///< Tag names separated by commas, innermost first.
};

/// The colour goes innermost, then the size, then the styles.
std::string FormatString(std::string_view text, const TextParameters& parameters);
/// Takes a list such as "color:red;size:12;style:b,i".
std::string FormatString(std::string_view text, std::string_view parameterList);
std::string FormatString(std::string_view text, Engine::Color color);

/// "#RRGGBB", with each channel truncated.
std::string ToHex(Engine::Color color);
/// The opening colour tag alone.
std::string ToHexTag(Engine::Color color);

}  // namespace Orv::ExtensionMethods

namespace Orv::RichText {

inline std::string RichString(std::string_view need, std::string_view format) {
    return ExtensionMethods::FormatString(need, format);
}

}  // namespace Orv::RichText
