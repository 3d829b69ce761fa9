#pragma once

#include <numeric>

#include "game/foundation/prelude.h"

/// The UI's draws. They come from the generator of what is only seen, so they never shift a battle.
namespace Orv::KelTools {

/// From 0 up to `bound`, which is left out. A negative bound throws.
int GetRandom(int bound, bool bothSigns = false);
int GetRandom(int from, int to);
float GetRandomF(float bound, bool bothSigns = false);
bool _50x50();
int GetNegative_50x50(int value);

/// Throws when the list is empty.
template <class T>
const T& GetRnd(const std::vector<T>& list) {
    return list.at(GetRandom(static_cast<int>(list.size())));
}

/// From the indices `minIndex` up to `maxIndex`, which is left out; a default element when the list does not reach there.
template <class T>
T GetAtRandom(std::vector<T>& list, int minIndex, int maxIndex, bool remove = false) {
    const int count = static_cast<int>(list.size());
    if (count == 0 || maxIndex < 0 || count < minIndex) return {};
    T element = list.at(GetRandom(std::max(minIndex, 0), std::min(maxIndex, count)));
    if (remove) list.erase(std::ranges::find(list, element));
    return element;
}

/// Without repetition, until the list is used up; from there on, its first element.
template <class T>
std::vector<T> GetRandomElements(const std::vector<T>& list, int count) {
    std::vector<int> unused(list.size());
    std::iota(unused.begin(), unused.end(), 0);
    std::vector<T> drawn;
    while (!list.empty() && count-- > 0) drawn.push_back(list[GetAtRandom(unused, 0, static_cast<int>(unused.size()), true)]);
    return drawn;
}

}  // namespace Orv::KelTools
