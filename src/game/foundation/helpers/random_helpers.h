#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "engine/core/random.h"

namespace Orv {

namespace MiscTools {

/// Draws a whole number from 1 up to, but not including, the total of the weights and gives the first index whose running
/// sum reaches it, so the last weighted index has one unit less than its weight ([1, 1] is always 0); 0 when there is no
/// weight at all.
int GetRandomIndex(std::span<const int> weights);

/// Draws an index in exact proportion to the weights; 0 when there is no weight at all.
int GetProportionalIndex(std::span<const int> weights);

/// Draws `count` values, each in proportion to the weights and so perhaps more than once. With no weight at all it is the last
/// value.
template <class T>
std::vector<T> GetRandomFromSeveral(std::span<const int> weights, const std::vector<T>& values, int count) {
    const bool weightless = std::ranges::none_of(weights, [](int weight) { return weight > 0; });
    std::vector<T> drawn(static_cast<std::size_t>(std::max(count, 0)));
    if (weights.empty()) return drawn;
    for (auto&& value : drawn)
        value = values.at(weightless ? weights.size() - 1 : static_cast<std::size_t>(GetProportionalIndex(weights)));
    return drawn;
}

}  // namespace MiscTools

namespace CollectionExtensions {

/// A draw that decides the game. Throws when there is nothing to pick.
decltype(auto) GetRandomItem(auto& items) {
    return Engine::Random::Logic().Pick(items);
}

}  // namespace CollectionExtensions

namespace ExtensionMethods {

/// A draw for what is only seen or heard. Throws when there is nothing to pick.
decltype(auto) GetRandom(auto& items) {
    return Engine::Random::Presentation().Pick(items);
}

}  // namespace ExtensionMethods

namespace ListExtensions {

/// From the first element on, swaps each with one drawn from itself to the end. The last element could only swap with itself,
/// so it takes no draw.
void Shuffle(auto& list) {
    const int count = static_cast<int>(std::size(list));
    for (int index = 0; index < count - 1; ++index) {
        std::iter_swap(std::begin(list) + index, std::begin(list) + Engine::Random::Logic().Range(index, count));
    }
}

}  // namespace ListExtensions
}  // namespace Orv
