/*
 * Maps currency names to profile members and moves amounts between them. Pay checks the balance
 * and then earns the negative amount, so every change of a balance ends in Earn.
 */
#include "backend/rules/wallet.h"

#include <algorithm>
#include <cmath>

#include "backend/server/refusal.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

constexpr int kHighestLevel = 34;

// Case is ignored because costs spell their currencies in lower case. "Exp" is the balance that
// can be spent, apart from the "Experience" total that sets the rank.
std::string_view ProfileKey(const std::string& currency) {
    if (EqualsIgnoreCase(currency, "Silver")) return "Silver";
    if (EqualsIgnoreCase(currency, "Gold")) return "Gold";
    Require(EqualsIgnoreCase(currency, "Exp"), Error::ServerError);
    return "ExperiencePoints";
}

}  // namespace

Money Money::LessPercent(float percent) const {
    // 15 percent off 990 is 148.5, cut to 148, which leaves 842.
    return {currency, amount - static_cast<std::int64_t>(percent / 100 * static_cast<float>(amount))};
}

std::int64_t Balance(const Player& player, const std::string& currency) {
    return player.profile[ProfileKey(currency)].AsInt64();
}

void Earn(Player& player, const Money& money) {
    // An amount of 0 returns before the currency is looked at, so an empty price is not refused.
    if (money.amount != 0) player.profile[ProfileKey(money.currency)] = Balance(player, money.currency) + money.amount;
}

void EarnReward(Player& player, const Money& money) {
    Earn(player, money);
    if (ProfileKey(money.currency) != "ExperiencePoints" || money.amount == 0) return;
    player.profile["Experience"] = player.profile["Experience"].AsInt64() + money.amount;
}

void Pay(Player& player, const Money& money) {
    if (money.amount == 0) return;
    Require(Balance(player, money.currency) >= money.amount, Error::NotEnoughMoney);
    Earn(player, money * -1);
}

void PayCost(Player& player, const Json& cost) {
    for (const auto& [currency, amount] : cost.Members()) Pay(player, {currency, amount.AsInt64()});
}

int LevelAt(double experience) {
    // Two levels for each doubling; the second comes at 500.
    const double doublings = std::log2((experience + 500) / 1000);
    // 0 experience gives 0, raised to level 1; 500 gives 2 and 1500 gives 4.
    return std::clamp(static_cast<int>((doublings + 1) * 2), 1, kHighestLevel);
}

int LevelOf(const Player& player) {
    return LevelAt(player.profile["Experience"].AsDouble());
}

bool IsVip(const Player& player, std::int64_t now) {
    return player.profile["VipExpiration"].AsInt64() > now;
}

}  // namespace Backend
