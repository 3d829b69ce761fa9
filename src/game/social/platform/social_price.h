#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// The money of a social network.
ENUM(SocialCurrency, Mailik, Ok, Vote, Dollar);

/// What an item costs on a social network.
struct SocialPrice {
    SocialPrice(float value, SocialCurrency currency);

    /// A text key.
    std::string CurrencyString() const;

    float value;  ///< In `currency`.
    SocialCurrency currency;
    std::string priceString;  ///< The value and the currency's text key, as they were at construction.
};

}  // namespace Orv
