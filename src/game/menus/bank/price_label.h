#pragma once

#include "game/contracts/profile/money.h"

namespace Engine {
class Sprite;
}

namespace Orv {

class IScreenTools;

/// The text and icon of a product's price, as every bank screen shows it.
struct PriceLabel {
    std::string text;
    std::shared_ptr<Engine::Sprite> icon;  ///< Null when the currency has no icon.

    /// The amount beside its currency's icon; a currency without one is named after the amount; an amount of 0 shows `fallback`.
    static PriceLabel Of(const IScreenTools& tools, const CurrencyValue& price, const std::string& fallback);
};

/// "4.99" for an amount with a fraction, else "1 500".
std::string PriceDigits(const Decimal& amount);
/// The digits and, always, the currency's name; an amount of 0 shows `fallback`.
std::string PriceWithCurrency(const CurrencyValue& price, const std::string& fallback);

}  // namespace Orv
