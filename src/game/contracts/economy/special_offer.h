#pragma once

#include "game/contracts/economy/reward_data.h"

namespace Orv {

/// An offer that the server makes to this player alone.
struct SpecialOffer {
    SpecialOffer() = default;
    explicit SpecialOffer(const Json& record);

    Json innap;       ///< The product that is sold.
    Json fakeInnap;   ///< The product whose price is shown as the old one.
    int endTime = 0;  ///< Unix seconds.
    int unitId = -1;
    int camouflageId = -1;
    int decalId = -1;
    int alreadyBuyOfTimes = 0;
    int buyOfTimes = -1;  ///< How often it can be bought.
    int timeToReset = 0;  ///< The code of the period after which that count starts over; 0 is never.
    bool show = true;     ///< It may open its window by itself.
    std::string miniIcon;
    std::vector<RewardData> rewards;
};

}  // namespace Orv
