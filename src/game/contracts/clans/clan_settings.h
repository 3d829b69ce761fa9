#pragma once

#include "game/contracts/profile/money.h"

namespace Orv {

/// One level of a clan.
struct Place {
    int level = 0;
    int places = 0;          ///< How many members it holds.
    CurrencyValue buyPrice;  ///< Of the upgrade to this level.
    CurrencyValue tollPrice;
    CurrencyValue tollVipPrice;
};

/// The limits and prices of clans, from the server's options.
class ClanSettings {
public:
    ClanSettings() = default;
    explicit ClanSettings(const Json& section);

    /// The options' own; all zero until they have come.
    static const ClanSettings& Current();

    int disbandClanInterval = 0;  ///< Days from the end of upkeep to the clan's removal.
    int maintenanceInterval = 0;  ///< Days that one payment lasts.
    int minLevelCreator = 0;
    int minLevelRequest = 0;
    CurrencyValue createPrice;
    int minLengthClanName = 0;
    int maxLengthClanName = 0;
    int maxLengthClanDescription = 0;
    std::vector<Place> places;
};

}  // namespace Orv
