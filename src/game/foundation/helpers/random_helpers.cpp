#include "game/foundation/helpers/random_helpers.h"

namespace Orv {

int MiscTools::GetRandomIndex(std::span<const int> weights) {
    std::vector<std::uint64_t> sums;
    std::uint64_t total = 0;
    for (const int weight : weights) sums.push_back(total += static_cast<std::uint64_t>(std::max(weight, 0)));
    if (total == 0) return 0;
    return static_cast<int>(std::ranges::upper_bound(sums, Engine::Random::Logic().Next() % total) - sums.begin());
}

}  // namespace Orv
