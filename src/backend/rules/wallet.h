#pragma once

#include <cstdint>
#include <string>

#include "backend/server/player.h"

namespace Backend {

/// A whole amount of "Silver", "Gold" or "Exp".
struct Money {
    std::string currency;
    std::int64_t amount = 0;

    /// From {"currency", "value"}.
    static Money From(const Json& price) { return {price["currency"].AsString(), price["value"].AsInt64()}; }
    Money operator*(std::int64_t times) const { return {currency, amount * times}; }
    /// The discount is rounded down, in single precision, as the price tags show it.
    Money LessPercent(float percent) const;
};

std::int64_t Balance(const Player& player, const std::string& currency);
void Earn(Player& player, const Money& money);
/// Earns a reward. Its experience also counts towards the rank, as a battle's does.
void EarnReward(Player& player, const Money& money);
/// Refuses the request when the balance is short.
void Pay(Player& player, const Money& money);
/// Pays a cost in several currencies: {"silver", "gold", "exp"}.
void PayCost(Player& player, const Json& cost);

/// The rank that the player's total experience has earned.
int LevelAt(double experience);
int LevelOf(const Player& player);
/// Whether the player's premium runs at `now`, in Unix seconds.
bool IsVip(const Player& player, std::int64_t now);

}  // namespace Backend
