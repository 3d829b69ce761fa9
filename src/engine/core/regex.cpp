/*
 * Compiles a pattern once with PCRE2 and runs it on demand. `Match` copies the groups out as
 * strings; `Matches` calls it repeatedly, and `Replace` stitches its result from those matches.
 * Copies of a `Regex` share the compiled program, while match data is made for each call.
 */
#include "engine/core/regex.h"

// PCRE2 needs this before its header; 8 selects the byte functions, so offsets count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/text.h"

namespace Engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Passed to PCRE2 as its match limit, which stops runaway backtracking.
constexpr std::uint32_t kMaxSteps = 1'000'000;

// An empty view may hold a null pointer, so a literal stands in for it.
PCRE2_SPTR CodeUnits(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

template <class T>
T PatternInfo(const pcre2_code* code, std::uint32_t what) {
    // `T` must be the type that PCRE2 writes for `what`, since the void pointer hides a mismatch.
    T value{};
    pcre2_pattern_info(code, what, static_cast<void*>(&value));
    return value;
}

/// Each row of the library's name table is a two-byte group number and then the name.
void NameGroups(const pcre2_code* code, RegexMatch& match) {
    const auto* row = PatternInfo<PCRE2_SPTR>(code, PCRE2_INFO_NAMETABLE);
    for (auto rows = PatternInfo<std::uint32_t>(code, PCRE2_INFO_NAMECOUNT); rows > 0; --rows) {
        std::string& text = match.named[reinterpret_cast<const char*>(row + 2)];
        // Where groups share a name, the first one with text wins. The number has its high byte
        // first: bytes 1 and 2 mean group 258.
        if (text.empty()) text = match.groups[row[0] << 8 | row[1]];
        row += PatternInfo<std::uint32_t>(code, PCRE2_INFO_NAMEENTRYSIZE);
    }
}

}  // namespace

/// The compiled pattern and the limits that it runs under.
struct Regex::Program {
    Owned<pcre2_code> code{nullptr, pcre2_code_free};
    Owned<pcre2_match_context> limits{pcre2_match_context_create(nullptr), pcre2_match_context_free};
};

Regex::Regex(std::string_view pattern) {
    constexpr std::uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DUPNAMES;
    auto program = std::make_shared<Program>();
    int error = 0;
    PCRE2_SIZE where = 0;
    program->code.reset(pcre2_compile(CodeUnits(pattern), pattern.size(), kOptions, &error, &where, nullptr));
    if (!program->code) {
        PCRE2_UCHAR reason[128] = {};
        pcre2_get_error_message(error, reason, sizeof reason);
        throw std::invalid_argument(
            fmt::format("Pattern \"{}\" at {}: {}", pattern, where, reinterpret_cast<const char*>(reason)));
    }
    pcre2_set_match_limit(program->limits.get(), kMaxSteps);
    m_program = std::move(program);
}

std::optional<RegexMatch> Regex::Match(std::string_view text, std::size_t start) const {
    const pcre2_code* code = m_program->code.get();
    const Owned<pcre2_match_data> data(pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // Negative results cover errors and the spent limit as well as a plain failure to match.
    if (pcre2_match(code, CodeUnits(text), text.size(), start, 0, data.get(), m_program->limits.get()) < 0) return std::nullopt;

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    RegexMatch match;
    match.offset = bounds[0];
    // The data was sized from the pattern, so the count includes groups that took no part, and
    // group numbers stay valid indexes.
    for (std::uint32_t count = pcre2_get_ovector_count(data.get()); count > 0; --count, bounds += 2) {
        match.groups.emplace_back(bounds[0] == PCRE2_UNSET ? "" : text.substr(bounds[0], bounds[1] - bounds[0]));
    }
    NameGroups(code, match);
    return match;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    std::size_t start = 0;
    // Passes the whole text with an offset rather than a cut one, so lookbehind and anchors still
    // see what came before.
    while (std::optional<RegexMatch> match = Match(text, start)) {
        start = match->offset + match->groups[0].size();
        matches.push_back(std::move(*match));
        // An empty match would be found again at the same place forever, so the search steps one
        // character on, or stops at the end. "x*" on "ab" matches at 0, 1 and 2.
        if (!matches.back().groups[0].empty()) continue;
        if (start == text.size()) break;
        NextCharacter(text, start);
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (const RegexMatch& match : Matches(text)) {
        result.append(text.substr(copied, match.offset - copied)).append(replacement);
        copied = match.offset + match.groups[0].size();
    }
    // Adds the tail after the last match, which is the whole text when nothing matched.
    return result.append(text.substr(copied));
}

}  // namespace Engine
