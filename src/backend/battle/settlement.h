#pragma once

#include <string>

#include "backend/battle/battle_deeds.h"
#include "backend/server/call.h"

namespace Backend {

/// What a battle earned and cost one player.
struct Settlement {
    using Amounts = OrderedMap<std::string, std::int64_t>;  ///< By currency name.

    Amounts award;
    Amounts ammunition;
    Amounts consumables;
    int rating = 0;

    Json ToJson() const;
};

/// What a battle pays by the options' award tables, by currency: the deeds' award, the currency's ratio, the deeds' ratios
/// and a victory's, rounded to whole, and a VIP's share of that. The experience is doubled for a unit that had it doubled.
Settlement::Amounts AwardFor(const Json& tables, const BattleDeeds& deeds, bool isVip, bool doublesExperience);

/// The rating that a battle earns: by its outcome and kills, and none for a player who took no part.
int RatingFor(const BattleDeeds& deeds);

/// Applies a battle to the caller's profile. What it cost is as reported; what it pays, no more than `allowance` allows, and
/// no more than the player's budget of the hour and the day has left.
Settlement Settle(Call& call, const BattleDeeds& reported, const BattleAllowance& allowance);

}  // namespace Backend
