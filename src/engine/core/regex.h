#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

namespace Engine {

/// One match of a `Regex`. A group that took no part is empty.
struct RegexMatch {
    std::size_t offset = 0;           ///< In bytes.
    std::vector<std::string> groups;  ///< The whole match first.
    OrderedMap<std::string, std::string> named;

    std::string Group(std::string_view name) const { return named.ValueOr(name, {}); }
};

/// A Perl-style regular expression over UTF-8 text. Options go in the pattern, as in "(?i)", and groups may share a name.
/// The work spent on a match is bounded; running out counts as no match.
class Regex {
public:
    /// Throws `std::invalid_argument` for a malformed pattern.
    explicit Regex(std::string_view pattern);

    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    /// The first match at or after byte `start`.
    std::optional<RegexMatch> Match(std::string_view text, std::size_t start = 0) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    /// Replaces every match by the text as it stands.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Program;
    std::shared_ptr<const Program> m_program;
};

}  // namespace Engine
