#pragma once

#include <algorithm>

#include "game/foundation/prelude.h"

namespace Orv {

namespace ExtensionMethods {

/// All enumerators, by rising number.
template <NamedEnum E>
std::vector<E> ListFromEnum() {
    std::vector<E> values = EnumValues<E>();
    std::ranges::sort(values);
    return values;
}

}  // namespace ExtensionMethods

namespace HelpTools {

/// Takes only an enumerator's exact name; anything else gives the fallback and false.
template <NamedEnum E>
bool TryParseToEnum(std::string_view text, E& value, E fallback = ExtensionMethods::ListFromEnum<E>().front(),
                    bool showWarning = false) {
    const std::optional<E> parsed = ParseEnum<E>(text);
    const bool isName = parsed && !ParseInt(text);
    if (!isName && showWarning) Log::Error("Can't parse value {0} to enum of type {1}", text, TypeName(typeid(E)));
    value = isName ? *parsed : fallback;
    return isName;
}

}  // namespace HelpTools
}  // namespace Orv
