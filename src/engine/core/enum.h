#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares an `enum class` that knows its names: `ENUM(Status, None = -1, Locked, Bought = 3);`.
/// A value is a whole number, `1 << n` or the name of an earlier enumerator.
#define ENUM(Name, ...) ENGINE_DECLARE_ENUM(inline, Name, "", __VA_ARGS__)

/// `ENUM` inside a class.
#define NESTED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(friend, Name, "", __VA_ARGS__)

/// `ENUM` where some names cannot be identifiers; `spellings` reads "Identifier = name, Identifier = name".
#define SPELT_ENUM(Name, spellings, ...) ENGINE_DECLARE_ENUM(inline, Name, spellings, __VA_ARGS__)

#define ENGINE_DECLARE_ENUM(linkage, Name, spellings, ...)                \
    enum class Name : int;                                                \
    [[maybe_unused]] linkage const ::Engine::EnumInfo& EnumInfoOf(Name) { \
        static const ::Engine::EnumInfo info(#__VA_ARGS__, spellings);    \
        return info;                                                      \
    }                                                                     \
    enum class Name : int { __VA_ARGS__ }

namespace Engine {

/// The names and numbers of one enumeration, in the order declared.
class EnumInfo {
public:
    /// One name with its number.
    struct Entry {
        std::string name;
        int number = 0;
    };

    EnumInfo(std::string_view declaration, std::string_view spellings);

    const std::vector<Entry>& Entries() const { return m_entries; }
    const Entry* Find(int number) const;
    std::string NameOf(int number) const;
    std::optional<int> Parse(std::string_view name, bool ignoreCase) const;

private:
    int Evaluate(std::string_view expression) const;

    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumInfoOf(value); };

/// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumInfoOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto number = EnumInfoOf(E{}).Parse(name, ignoreCase);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumInfoOf(value).Find(static_cast<int>(value)) != nullptr;
}

/// All enumerators, in the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumInfoOf(E{}).Entries()) values.push_back(static_cast<E>(entry.number));
    return values;
}

}  // namespace Engine

template <Engine::NamedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(Engine::EnumName(value), context);
    }
};
