#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/value.h"

namespace Orv {

/// Two whole numbers.
struct IntPair {
    IntPair(int x, int y) : x(x), y(y) {}
    int x;
    int y;
};

/// The greatest or least element, the earliest of equals; a default one when there is none. A map's entries are compared by key.
namespace SafeLinq {

inline constexpr auto kOrderingKey = [](const auto& element) -> const auto& {
    if constexpr (requires { element.first; }) {
        return element.first;
    } else {
        return element;
    }
};

template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> Max(Range&& range) {
    const auto best = std::ranges::max_element(range, {}, kOrderingKey);
    return best == std::ranges::end(range) ? std::ranges::range_value_t<Range>() : *best;
}

template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> Min(Range&& range) {
    const auto best = std::ranges::min_element(range, {}, kOrderingKey);
    return best == std::ranges::end(range) ? std::ranges::range_value_t<Range>() : *best;
}

}  // namespace SafeLinq

namespace ArrayExtensions {

/// -1 when it is absent.
template <std::ranges::forward_range Range, class T>
int IndexOf(const Range& range, const T& needle) {
    const auto found = std::find(std::begin(range), std::end(range), needle);
    return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

}  // namespace ArrayExtensions

namespace ListExtensions {

template <class T>
void AddFill(std::vector<T>& list, int count, const std::type_identity_t<T>& value) {
    list.insert(list.end(), static_cast<std::size_t>(std::max(count, 0)), value);
}

/// Erases in constant time, by moving the last element into the gap.
template <class T>
void EraseSwap(std::vector<T>& list, std::size_t index) {
    std::swap(list.at(index), list.back());
    list.pop_back();
}

}  // namespace ListExtensions

namespace ExtensionMethods {

/// One of the values, drawn for the game: none for no values or for a null one. A value of another type throws.
template <class T>
std::optional<T> RandomElement(std::span<const Engine::Value> values) {
    if (values.empty()) return std::nullopt;
    const Engine::Value& drawn =
        values[static_cast<std::size_t>(Engine::Random::Logic().Range(0, static_cast<int>(values.size())))];
    if (drawn.IsNull()) return std::nullopt;
    const T* content = drawn.Find<T>();
    if (content == nullptr) throw std::bad_cast();
    return *content;
}

}  // namespace ExtensionMethods

namespace HelpTools {

/// True for none, and for one without elements.
template <class Collection>
bool IsEmptyCollection(const Collection* collection) {
    return collection == nullptr || std::ranges::empty(*collection);
}

}  // namespace HelpTools

namespace DictionaryExtensions {

/// The first key that holds the value, or a default key.
template <class Map>
typename Map::key_type GetKeyByValue(const Map& map, const typename Map::mapped_type& value) {
    for (const auto& [key, stored] : map) {
        if (stored == value) return key;
    }
    return {};
}

}  // namespace DictionaryExtensions

namespace MiscTools {

/// True when no restriction objects. They are asked in order, up to the first that does.
template <class Restrictions>
bool CheckRestriction(const Restrictions& restrictions) {
    return std::ranges::none_of(restrictions, [](const auto& restricts) { return restricts(); });
}

}  // namespace MiscTools

/// Calls a function if there is one. It runs on a copy, so it may replace the function that it was called through.
template <class Signature, class... Args>
void SafeInvoke(std::function<Signature> action, Args&&... arguments) {
    if (action) action(std::forward<Args>(arguments)...);
}

}  // namespace Orv
