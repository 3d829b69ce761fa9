/*
 * Picks an index at random by weight: the weights become running sums, a number is drawn below
 * their total, and a binary search finds the index that it falls to. Both pickers draw from the
 * logic generator, and neither draws when the total is 0.
 */
#include "game/foundation/helpers/random_helpers.h"

#include <algorithm>
#include <cstdint>

namespace Orv {

namespace {

// Negative weights count as 0, so the sums never fall, as the binary searches require.
std::vector<std::uint64_t> RunningSums(std::span<const int> weights) {
    std::vector<std::uint64_t> sums;
    std::uint64_t total = 0;
    for (const int weight : weights) sums.push_back(total += static_cast<std::uint64_t>(std::max(weight, 0)));
    return sums;
}

}  // namespace

int MiscTools::GetRandomIndex(std::span<const int> weights) {
    const std::vector<std::uint64_t> sums = RunningSums(weights);
    const std::uint64_t total = sums.empty() ? 0 : sums.back();
    if (total == 0) return 0;
    // The total itself is never drawn, so the last weighted index has one unit less than its weight.
    const std::uint64_t drawn = total == 1 ? 1 : 1 + Engine::Random::Logic().Next() % (total - 1);
    const auto reached = std::ranges::lower_bound(sums, drawn);
    return reached == sums.end() ? static_cast<int>(sums.size()) - 1 : static_cast<int>(reached - sums.begin());
}

int MiscTools::GetProportionalIndex(std::span<const int> weights) {
    const std::vector<std::uint64_t> sums = RunningSums(weights);
    const std::uint64_t total = sums.empty() ? 0 : sums.back();
    if (total == 0) return 0;
    // Weights [2, 0, 3] give sums [2, 2, 5]: 0 and 1 pick index 0, and 2 to 4 pick index 2. An
    // index of weight 0 shares its predecessor's sum and is passed over.
    return static_cast<int>(std::ranges::upper_bound(sums, Engine::Random::Logic().Next() % total) - sums.begin());
}

}  // namespace Orv
