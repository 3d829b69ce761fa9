/*
 * Builds a rank's row, computing its experience bar once from the profile's level calculator;
 * later experience reaches the row only through `SetExp`.
 */
#include "game/contracts/profile/ranks.h"

#include "game/contracts/profile/i_profile.h"

namespace Orv {

RankInfo::RankInfo(int id, std::string name, SharedSprite sprite, std::vector<CurrencyValue> awards,
                   std::vector<CurrencyValue> daily, const IProfile& profile)
    : m_id(id),
      m_name(std::move(name)),
      m_sprite(std::move(sprite)),
      m_awards(std::move(awards)),
      m_daily(std::move(daily)),
      m_exp(profile.LevelCalculator().GetExpFromLevel(id)) {}

}  // namespace Orv
