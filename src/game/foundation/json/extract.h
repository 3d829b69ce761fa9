#pragma once

#include <utility>

#include "game/foundation/prelude.h"

namespace Orv {

/// The lenient conversions behind every reader of server data. Each gives nothing when it fails.
namespace JsonConversion {

std::optional<bool> ToBool(const Json& json);
/// A fraction is rounded, halves to even; a text must be a whole number.
std::optional<std::int64_t> ToInteger(const Json& json);
std::optional<double> ToDouble(const Json& json);
/// A text takes no exponent.
std::optional<Decimal> ToDecimal(const Json& json);
/// Null gives the empty text.
std::optional<std::string> ToText(const Json& json);
/// Takes a name in any letter case, several joined by commas as flags, or any number.
std::optional<int> ToEnumNumber(const Json& json, const EnumInfo& info);

template <class T>
std::optional<T> Cast(const auto& value) {
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

}  // namespace JsonConversion

/// `T` is a number, bool, text, `Decimal`, enumeration, `Json`, `Json::MemberMap`, or a vector of any of them.
template <class T>
std::optional<T> Convert(const Json& json) {
    using namespace JsonConversion;
    if constexpr (std::same_as<T, bool>) {
        return ToBool(json);
    } else if constexpr (std::integral<T>) {
        const std::optional<std::int64_t> whole = ToInteger(json);
        return whole && std::in_range<T>(*whole) ? Cast<T>(whole) : std::nullopt;
    } else if constexpr (std::floating_point<T>) {
        return Cast<T>(ToDouble(json));
    } else if constexpr (std::is_enum_v<T>) {
        return Cast<T>(ToEnumNumber(json, EnumInfoOf(T{})));
    } else if constexpr (std::same_as<T, Decimal>) {
        return ToDecimal(json);
    } else if constexpr (std::same_as<T, std::string>) {
        return ToText(json);
    } else if constexpr (std::same_as<T, Json>) {
        return json;
    } else if constexpr (std::same_as<T, Json::MemberMap>) {
        return json.IsObject() || json.IsNull() ? std::optional(json.Members()) : std::nullopt;
    } else {
        if (!json.IsArray() && !json.IsNull()) return std::nullopt;
        T list;
        for (const Json& item : json.Items()) {
            auto element = Convert<typename T::value_type>(item);
            if (!element) return std::nullopt;
            list.push_back(std::move(*element));
        }
        return list;
    }
}

/// Reads a member into `output`, which a failure leaves alone. False when the member is absent, or unreadable and `necessary`.
template <class T>
bool Extract(const Json& record, std::string_view key, T& output, bool necessary = true) {
    const Json* member = record.Find(key);
    if (!member) return false;
    std::optional<T> value = Convert<T>(*member);
    if (value) output = std::move(*value);
    return value || !necessary;
}

template <class T>
T ExtractOrDefault(const Json& record, std::string_view key, T fallback = {}) {
    Extract(record, key, fallback);
    return fallback;
}

std::string ExtractOrDefault(const Json& record, std::string_view key, const char* fallback);

}  // namespace Orv
