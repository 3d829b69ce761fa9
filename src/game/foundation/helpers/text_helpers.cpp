#include "game/foundation/helpers/text_helpers.h"

#include "engine/core/regex.h"

namespace Orv {

using namespace Engine;

std::string ExtensionMethods::FirstLetterToUpper(std::string_view text) {
    return ToUpper(Substring(text, 0, 1)) + Substring(text, 1);
}
std::string ExtensionMethods::GetTimeString(const DateTime& time) {
    return time.ToString("HH:mm:ss");
}

std::string EnumExtensions::ToFriendlyString(std::string_view name) {
    static const Regex kWordBreak("(?x)(?<=[A-Z])(?=[A-Z][a-z]) | (?<=[^A-Z])(?=[A-Z]) | (?<=[A-Za-z])(?=[^A-Za-z])");
    return kWordBreak.Replace(name, " ");
}

}  // namespace Orv
