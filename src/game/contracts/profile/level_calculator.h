#pragma once

#include "game/contracts/game_data/clamper.h"

namespace Engine {
class Fields;
}

namespace Orv {

/// Turns experience into a level along a logarithmic curve, and back.
class LevelCalculator {
public:
    void Describe(Fields& fields);

    int Level() const { return m_level; }
    int MaxLevel() const { return m_maxLevel; }
    int Expa() const { return m_expa; }
    /// The experience, between what the current level and the next one need.
    Orv::Clamper Clamper() const;
    void SetExperience(int expa);

    int GetLevelFromExpa(int expa) const;
    int ExperienceForLevel(int level) const;
    /// The bar of one level: empty while it lies ahead, full once it is passed.
    Orv::Clamper GetExpFromLevel(int level) const;

private:
    int m_level = 1;
    int m_expa = 0;
    int m_additional = 500;  ///< Added to the experience.
    float m_factor = 2;      ///< Levels for each `m_power`-fold growth.
    int m_dividend = 1000;   ///< The scale of experience.
    float m_power = 2;       ///< The growth of experience from one `m_factor` of levels to the next.
    int m_maxLevel = 34;
};

using ILevelCalculator = LevelCalculator;

}  // namespace Orv
