#pragma once

#include "game/contracts/profile/money.h"

namespace Orv {

/// What a reward gives.
ENUM(RewardType, None, Money, LastBattleExtraValue, Delivery, Vip, Ammunition, Camouflage, Decal, CoUnit);

/// One reward of a video or of a bank product.
struct RewardData {
    RewardData() = default;
    explicit RewardData(const Json& record);

    int id = 0;
    RewardType type = RewardType::None;
    CurrencyType currency = CurrencyType::None;
    int value = 0;
    int coUnit = 0;
    int calculatedSilver = 0;  ///< For `LastBattleExtraValue` only, like the next.
    int calculatedExp = 0;
};

}  // namespace Orv
