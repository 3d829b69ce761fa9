/*
 * Turns the experience needed per level into running totals once, at construction, then answers
 * from that table which step an experience falls in and how far through it.
 */
#include "game/hud/results/experience_ladder.h"

#include "game/contracts/profile/level_calculator.h"

namespace Orv {

ExperienceLadder::ExperienceLadder(const LevelCalculator& calculator) {
    double sum = 0;
    for (int step = 0; step < kSteps; ++step) {
        sum += std::trunc(calculator.GetExpFromLevel(step).Max());
        m_levels[step] = ToInt(sum);
    }
}

// Finds the last step that begins at or below the experience. With steps beginning at 100 and 300,
// 299 gives step 0 and 300 gives step 1; anything below the first also gives 0.
int ExperienceLadder::StepOf(int experience) const {
    return std::max(static_cast<int>(std::ranges::upper_bound(m_levels, experience) - m_levels.begin()) - 1, 0);
}

float ExperienceLadder::Fraction(int step, int experience) const {
    if (step + 1 >= kSteps || m_levels[step + 1] <= m_levels[step]) return 1;
    return Clamp01(static_cast<float>(experience - m_levels[step]) / static_cast<float>(m_levels[step + 1] - m_levels[step]));
}

}  // namespace Orv
