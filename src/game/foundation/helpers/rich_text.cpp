/*
 * Wraps text in markup tags for colour, size and style. The overloads that take a list or a colour
 * fill a TextParameters and pass it to the first one, which does the wrapping from the inside out.
 * Neither the text nor the values are escaped or checked, so they reach the result as given.
 */
#include "game/foundation/helpers/rich_text.h"

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace Orv::ExtensionMethods {

using namespace Engine;

std::string FormatString(std::string_view text, const TextParameters& parameters) {
    std::string result(text);
    if (!parameters.color.empty()) result = fmt::format("<color={0}>{1}</color>", parameters.color, result);
    if (!parameters.size.empty()) result = fmt::format("<size={0}>{1}</size>", parameters.size, result);
    // Each style wraps what came before: "b,i" turns Hi into <i><b>Hi</b></i>. Skipping empty
    // pieces keeps an empty style from adding a nameless tag.
    for (const std::string& style : Split(parameters.style, ',', EmptyPieces::Skip))
        result = fmt::format("<{0}>{1}</{0}>", style, result);
    return result;
}

std::string FormatString(std::string_view text, std::string_view parameterList) {
    TextParameters parameters;
    for (const std::string& item : Split(parameterList, ';')) {
        const std::vector<std::string> pieces = Split(item, ':');
        // An item without a colon is passed over, as is the empty one after a closing semicolon.
        if (pieces.size() < 2) continue;
        // Names match in either case, but values keep theirs. Unknown names have no effect, and a
        // repeated name takes its last value.
        const std::string name = ToLower(pieces[0]);
        if (name == "color") parameters.color = pieces[1];
        if (name == "size") parameters.size = pieces[1];
        if (name == "style") parameters.style = pieces[1];
    }
    return FormatString(text, parameters);
}

std::string FormatString(std::string_view text, Color color) {
    return FormatString(text, TextParameters{.color = ToHex(color)});
}
std::string ToHex(Color color) {
    // A channel of 0.5 gives 127 and so 7F. Alpha is left out.
    return Format("#{0:X2}{1:X2}{2:X2}", ToInt(color.r * 255), ToInt(color.g * 255), ToInt(color.b * 255));
}
std::string ToHexTag(Color color) {
    return "<color=" + ToHex(color) + ">";
}

}  // namespace Orv::ExtensionMethods
