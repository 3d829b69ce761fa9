/*
 * Converts between experience and levels on an exponential curve, in both directions.
 * `SetExperience` stores the total together with the level derived from it, and the two range
 * methods measure progress from that pair.
 */
#include "game/contracts/profile/level_calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/fields.h"

namespace Orv {

void LevelCalculator::Describe(Fields& fields) {
    fields.Optional("additional", m_additional);
    fields.Optional("factor", m_factor);
    fields.Optional("dividend", m_dividend);
    fields.Optional("power", m_power);
    fields.Optional("maxLevel", m_maxLevel);
}

Clamper LevelCalculator::Clamper() const {
    return {float(ExperienceForLevel(m_level)), float(m_expa), float(ExperienceForLevel(m_level + 1))};
}

void LevelCalculator::SetExperience(int expa) {
    m_expa = expa;
    m_level = GetLevelFromExpa(expa);
}

int LevelCalculator::GetLevelFromExpa(int expa) const {
    const double scaled = (double(expa) + m_additional) / m_dividend;
    // A logarithm needs a positive argument, so such totals count as level 1.
    if (scaled <= 0) return 1;
    // With power 2, dividend 100, factor 1 and nothing additional, 400 gives log2(4) + 1 = level
    // 3.
    const double level = (std::log2(scaled) / std::log2(double(m_power)) + 1) * m_factor;
    return static_cast<int>(std::clamp<double>(level, 1, m_maxLevel));
}

int LevelCalculator::ExperienceForLevel(int level) const {
    if (level < 2) return 0;
    const double total = std::pow(double(m_power), level / double(m_factor) - 1) * m_dividend;
    // Capped before the cast, since a steep curve can exceed what an int holds.
    return static_cast<int>(std::min<double>(total, std::numeric_limits<int>::max())) - m_additional;
}

Clamper LevelCalculator::GetExpFromLevel(int level) const {
    const int start = ExperienceForLevel(level);
    // Counted from the level's start: 150 in a level from 100 to 300 becomes 50 of 200.
    return Orv::Clamper(0, float(m_expa - start), float(ExperienceForLevel(level + 1) - start)).Clamp();
}

}  // namespace Orv
