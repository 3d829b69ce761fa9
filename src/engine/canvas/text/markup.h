#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

/// How a character of rich text differs from the text around it.
struct CharacterStyle {
    std::optional<Color> color;
    float scale = 1;  ///< Of the text's font size.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int link = -1;  ///< Index into StyledText::links.
};

/// A character of marked-up text with the style that applies to it.
struct StyledCharacter {
    char32_t code = 0;
    std::size_t offset = 0;  ///< Bytes into the source text.
    CharacterStyle style;
};

/// A text with its tags turned into styles.
struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

/// Reads <b>, <i>, <u>, <color=#rrggbb or name>, <size=N, +N or N%>, <link=id>, <br> and <noparse>. Anything else is shown as
/// written.
StyledText ParseMarkup(std::string_view text, float fontSize);
/// Takes every character as it stands.
StyledText ParseLiteral(std::string_view text);
/// Markup that shows `text` as it stands, for placing what a player wrote inside rich text.
std::string EscapeMarkup(std::string_view text);
/// What a reader sees of the markup.
std::string StripMarkup(std::string_view text);

}  // namespace Engine
