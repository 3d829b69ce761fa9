#pragma once

#include "game/contracts/clans/clan_rank.h"
#include "game/contracts/profile/money.h"

namespace Orv {

/// A member of a clan, or a player who asks to become one. What the server leaves unset gets a made-up value.
struct ClanMember {
    ClanMember() = default;
    explicit ClanMember(const Json& record);

    int id = 0;
    std::string name;
    std::string country;
    int fee = 0;  ///< Percent of each battle reward.
    int level = 0;
    ClanRank rank = ClanRank::None;
    CurrencyValue prize;
    int battleRating = 0;
    int battleRatingPrev = 0;
    std::int64_t totalScore = 0;
    std::int64_t totalScorePrev = 0;
};

/// A payment into a clan's treasury. What the server leaves unset gets a made-up value.
struct MoneyTransfer {
    MoneyTransfer() = default;
    explicit MoneyTransfer(const Json& record);

    std::string contributor;
    int date = 0;  ///< Unix seconds.
    CurrencyValue value;
};

using IUIClanMember = ClanMember;
using IUIMoneyTransfer = MoneyTransfer;

}  // namespace Orv
