/*
 * Recovers the names and numbers of an enumeration from the text of its declaration, and looks
 * them up both ways. The constructor adds entries in order, and `Evaluate` uses `Parse` on those
 * already read. Look-ups scan from the front, so the first entry wins where a number is shared.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Engine {
namespace {

/// Splits "a = 1, b" into ("a", "1") and ("b", "").
std::vector<std::pair<std::string, std::string>> Assignments(std::string_view list) {
    std::vector<std::pair<std::string, std::string>> assignments;
    for (const std::string_view item : Split(list, ',')) {
        const auto equals = item.find('=');
        const std::string left(Trim(item.substr(0, equals)));
        // An empty left side is skipped, so a trailing comma adds no entry.
        if (!left.empty()) assignments.emplace_back(left, equals == item.npos ? "" : Trim(item.substr(equals + 1)));
    }
    return assignments;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view declaration, std::string_view spellings) {
    for (const auto& [name, expression] : Assignments(declaration)) {
        // Without an expression the number follows the previous one: "None = -1, Locked" gives
        // Locked 0.
        const int number = !expression.empty() ? Evaluate(expression) : m_entries.empty() ? 0 : m_entries.back().number + 1;
        m_entries.push_back({name, number});
    }
    // Spellings wait until all numbers are known, because expressions refer to entries by
    // identifier.
    for (const auto& [identifier, name] : Assignments(spellings)) {
        const auto entry = std::ranges::find(m_entries, identifier, &Entry::name);
        if (entry != m_entries.end()) entry->name = name;
    }
}

int EnumInfo::Evaluate(std::string_view expression) const {
    // Aliases are tried first, since `std::stoi` throws on a name.
    if (const auto alias = Parse(expression, false)) return *alias;
    const auto shift = expression.find("<<");
    // `std::stoi` stops at the first character that is not part of the number, so "1 << 3" reads 1
    // here and 3 behind the shift, giving 8. Base 0 also takes hexadecimal.
    const int number = std::stoi(std::string(expression), nullptr, 0);
    return shift == expression.npos ? number : number << std::stoi(std::string(expression.substr(shift + 2)));
}

const EnumInfo::Entry* EnumInfo::Find(int number) const {
    const auto entry = std::ranges::find(m_entries, number, &Entry::number);
    return entry == m_entries.end() ? nullptr : &*entry;
}

std::string EnumInfo::NameOf(int number) const {
    const Entry* entry = Find(number);
    return entry ? entry->name : std::to_string(number);
}

std::optional<int> EnumInfo::Parse(std::string_view name, bool ignoreCase) const {
    for (const Entry& entry : m_entries) {
        if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.number;
    }
    return std::nullopt;
}

}  // namespace Engine
