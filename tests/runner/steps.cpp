/*
 * Cuts the rest of a scenario line into items once, when constructed, and lets steps read them by
 * index; a malformed line or value ends in a thrown StepFailure.
 */
#include "runner/steps.h"

#include "engine/core/text.h"

namespace Testing {

Arguments::Arguments(std::string_view text) {
    // A # ends the line only where an item would begin: a#b "#c" # d gives the items a#b and #c.
    for (auto start = text.find_first_not_of(' '); start != text.npos && text[start] != '#';) {
        const bool isQuoted = text[start] == '"';
        // A last bare word finds no space, so min turns npos into the size, and only an unclosed
        // quote can fail below.
        const auto end = isQuoted ? text.find('"', ++start) : std::min(text.find(' ', start), text.size());
        Require(end != text.npos, "a quote is not closed");
        m_items.push_back({std::string(text.substr(start, end - start)), isQuoted});
        start = text.find_first_not_of(' ', end + 1);
    }
}

const std::string& Arguments::Text(std::size_t index) const {
    Require(index < Count(), "an argument is missing");
    return m_items[index].text;
}

float Arguments::Number(std::size_t index, std::optional<float> fallback) const {
    // The fallback replaces only a missing argument; one that is present but malformed still
    // throws.
    if (fallback && index >= Count()) return *fallback;
    const auto number = Engine::ParseFloat(Text(index));
    Require(number.has_value(), Text(index) + " is not a number");
    return *number;
}

void Require(bool holds, const std::string& reason) {
    if (!holds) throw StepFailure(reason);
}

}  // namespace Testing
