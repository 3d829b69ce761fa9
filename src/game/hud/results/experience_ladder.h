#pragma once

#include <array>

namespace Orv {

class LevelCalculator;

/// The experience at which each step of the result's bar begins. Step 0 is the first level.
class ExperienceLadder {
public:
    static constexpr int kSteps = 36;

    explicit ExperienceLadder(const LevelCalculator& calculator);

    int StepOf(int experience) const;
    /// How full a step's bar is, from 0 to 1. The last step, and one of no length, is full.
    float Fraction(int step, int experience) const;

private:
    std::array<int, kSteps> m_levels{};
};

}  // namespace Orv
