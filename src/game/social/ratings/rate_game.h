#pragma once

#include "game/contracts/profile/money.h"

namespace Orv {

/// What the player is offered for rating the game.
struct RateGame final : virtual Object {
    explicit RateGame(std::optional<CurrencyValue> reward) : reward(std::move(reward)) {}

    /// There is a reward to show.
    bool Full() const { return reward && reward->Amount() != -1; }

    std::optional<CurrencyValue> reward;
};

using IUIRateGame = RateGame;

}  // namespace Orv
