/*
 * Joins a price and its currency key into one text, key first for dollars and last otherwise.
 */
#include "game/social/platform/social_price.h"

namespace Orv {

// CurrencyString() reads the member `currency`, which must therefore stay declared before
// `priceString`.
SocialPrice::SocialPrice(float value, SocialCurrency currency)
    : value(value),
      currency(currency),
      priceString(Format(currency == SocialCurrency::Dollar ? "{1}{0}" : "{0} {1}", value, CurrencyString())) {}

std::string SocialPrice::CurrencyString() const {
    // Ordered as SocialCurrency, whose value is the index.
    constexpr const char* kKeys[] = {"UI_MMCurrency", "UI_OKCurrency", "UI_VKCurrency", "UI_FBCurrency"};
    return kKeys[static_cast<int>(currency)];
}

}  // namespace Orv
