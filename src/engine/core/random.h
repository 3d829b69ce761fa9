#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/math.h"

namespace Engine {

/// A small generator that gives the same draws for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_state(seed) {}

    /// The generator of everything that decides the game.
    static Random& Logic();
    /// The generator of what is only seen or heard, so that it cannot shift the game's draws.
    static Random& Presentation();
    /// Restarts both.
    static void Reseed(std::uint64_t seed);

    std::uint64_t Next();
    /// Excludes `max`; equal bounds give that bound.
    int Range(int min, int max);
    /// Includes both ends.
    float Range(float min, float max);
    /// In 0..1, both ends included.
    float Value();
    bool Chance(float probability);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    /// Throws when there is nothing to pick.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        if (std::empty(items)) throw std::out_of_range("There is nothing to pick from");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::iter_swap(std::begin(items) + (count - 1), std::begin(items) + Range(0, count));
        }
    }

private:
    std::uint64_t m_state;
};

}  // namespace Engine
