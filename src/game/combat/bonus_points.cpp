/*
 * Numbers the children of one object and hands out a random one that is not locked. The static
 * methods work on the component that was created last, and without one they do nothing or return
 * no point.
 */
#include "game/combat/bonus_points.h"

#include <charconv>

#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace Orv {

namespace {

/// The running world's points.
Handle<BonusPoints>& Instance() {
    return System<Handle<BonusPoints>>();
}

/// 0 unless the name is a whole number from its first digit on.
int NumberIn(std::string_view name) {
    // "Spot_12" is cut to "12" and gives 12, while "Spot_12b" gives 0. Without digits the search
    // returns `npos`, which `min` turns into the full length, leaving an empty string that fails
    // to parse.
    name.remove_prefix(std::min(name.find_first_of("0123456789"), name.size()));
    int number = 0;
    const auto [end, error] = std::from_chars(name.begin(), name.end(), number);
    return error == std::errc{} && end == name.end() ? number : 0;
}

}  // namespace

std::optional<BonusPoints::Point> BonusPoints::GetRandomPoint() {
    if (!Instance()) return std::nullopt;
    std::vector<Point> free;
    for (const auto& [index, point] : Instance()->m_points) {
        if (point && std::ranges::count(Instance()->m_occupied, index) == 0) free.push_back({index, point->Position()});
    }
    return free.empty() ? std::nullopt : std::optional(Random::Logic().Pick(free));
}

void BonusPoints::LockPoint(int index) {
    // Unlocking first keeps an index from being listed twice.
    UnlockPoint(index);
    if (Instance()) Instance()->m_occupied.push_back(index);
}

void BonusPoints::UnlockPoint(int index) {
    if (Instance()) std::erase(Instance()->m_occupied, index);
}

void BonusPoints::OnCreated() {
    Instance() = this;
    for (const auto& child : Owner().Children()) {
        const int number = NumberIn(child->Name());
        if (!m_points.TryAdd(number, child)) Log::Error("Invalid bonus point number ({})", number);
    }
}

}  // namespace Orv
