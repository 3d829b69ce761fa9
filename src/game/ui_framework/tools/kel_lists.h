#pragma once

#include "game/foundation/helpers/enum_helpers.h"
#include "game/ui_framework/core/kel_params.h"

/// What screens do with lists and enumerations. Enumerators come by rising number.
namespace Orv::KelTools {

using ExtensionMethods::ListFromEnum;

template <NamedEnum E>
std::vector<std::string> EnumToStringArray() {
    std::vector<std::string> names;
    for (E value : ListFromEnum<E>()) names.push_back(EnumName(value));
    return names;
}

/// Without "None".
template <NamedEnum E>
std::vector<std::string> EnumToStringList() {
    std::vector<std::string> names = EnumToStringArray<E>();
    std::erase(names, "None");
    return names;
}

template <NamedEnum E>
int EnumSize() {
    return static_cast<int>(EnumToStringList<E>().size());
}

template <NamedEnum E>
ValueList EnumToObjectList() {
    const std::vector<E> values = ListFromEnum<E>();
    return {values.begin(), values.end()};
}

template <NamedEnum E>
std::vector<E>& AddEnumValues(std::vector<E>& list) {
    for (E value : ListFromEnum<E>()) {
        if (std::ranges::find(list, value) == list.end()) list.push_back(value);
    }
    return list;
}

template <NamedEnum E>
bool Enamable(const Value& value) {
    return ParseEnum<E>(value.ToString()).has_value();
}

/// Throws for what is neither a name nor a number.
template <NamedEnum E>
E ToEnum(const Value& value) {
    return ParseEnum<E>(value.ToString()).value();
}

/// The place so many further on; past either end it is the other end.
template <NamedEnum E>
int EnumMath(int place, int shift) {
    const int count = static_cast<int>(EnumValues<E>().size());
    const int shifted = place + shift;
    return shifted < 0 ? count - 1 : shifted >= count ? 0 : shifted;
}

/// The enumerator so many further on, going round.
template <NamedEnum E>
E EnumMath(E value, int shift) {
    const std::vector<E> values = ListFromEnum<E>();
    const int count = static_cast<int>(values.size());
    return values[((static_cast<int>(value) + shift) % count + count) % count];
}

/// A count of 0 takes all the rest.
template <class T>
std::vector<T> SubList(const std::vector<T>& source, int fromIndex, int count = 0) {
    std::vector<T> part;
    for (int i = std::max(fromIndex, 0); i < std::ssize(source) && (count == 0 || i - fromIndex < count); ++i)
        part.push_back(source[i]);
    return part;
}

template <class T>
std::vector<T> Append(std::vector<T> list, bool atStart, const std::vector<T>& more) {
    list.insert(atStart ? list.begin() : list.end(), more.begin(), more.end());
    return list;
}

inline std::vector<bool> StringToListOfBool(std::string_view digits) {
    std::vector<bool> flags;
    for (char32_t digit : ToUtf32(digits)) flags.push_back(digit == '1');
    return flags;
}

template <class K, class V>
void MergeDict(OrderedMap<K, V>& target, const OrderedMap<K, V>& more) {
    for (const auto& [key, value] : more) target.Set(key, value);
}

template <class T>
KelParams ToParam(T&& value) {
    return KelParams::New(std::forward<T>(value));
}

/// A bag for each element.
template <class T>
std::vector<KelParams> GetKelParamsList(const std::vector<T>& source) {
    std::vector<KelParams> bags;
    for (const T& element : source) bags.push_back(ToParam(element));
    return bags;
}

}  // namespace Orv::KelTools
