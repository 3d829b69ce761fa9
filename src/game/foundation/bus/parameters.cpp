/*
 * Reads a bag that was given no list as one shared empty list, so lookups need no null check, and
 * prints the values as text.
 */
#include "game/foundation/bus/parameters.h"

namespace Orv {

const ValueList& Parameters::Values() const {
    static const ValueList kNone;
    return m_values ? *m_values : kNone;
}

std::string Parameters::ToFullString() const {
    std::string text = "Objects:\n";
    for (const Value& value : Values())
        text += value.IsNull() ? "null type: null\n" : fmt::format("{}: {}\n", TypeName(value.Type()), value);
    return text;
}

}  // namespace Orv
