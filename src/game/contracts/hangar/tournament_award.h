#pragma once

#include "game/contracts/profile/money.h"

namespace Orv {

/// Among whom a rating is kept.
ENUM(RatingArea, Clan, World, Country, Region, Friends);

/// What the player has won in a weekly tournament.
struct TournamentAward {
    RatingArea area = RatingArea::World;
    std::string name;  ///< Of the area; a text key for the world.
    int place = 0;
    CurrencyValue award;
};

using IUITorneioAward = TournamentAward;

}  // namespace Orv
