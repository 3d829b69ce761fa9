/*
 * Formats a bank price as text, with the currency's name added where no icon stands for it or the
 * caller wants it regardless.
 */
#include "game/menus/bank/price_label.h"

#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

std::string PriceDigits(const Decimal& amount) {
    // The written form decides: 4.5 gives "4.50", while a whole 1500 goes to the grouped format.
    if (Contains(amount.ToString(), ".")) return fmt::format("{:.2f}", amount.ToDouble());
    return BKGUETools::CurrencyFormat(amount);
}

PriceLabel PriceLabel::Of(const IScreenTools& tools, const CurrencyValue& price, const std::string& fallback) {
    PriceLabel label;
    const std::string iconName = "Icon_" + price.StringCurrency();
    if (tools.HasSprite(iconName)) label.icon = tools.LoadSprite(iconName);
    // The icon is set before this return, so a zero price keeps it beside the fallback.
    if (price.Amount() == 0) {
        label.text = fallback;
        return label;
    }
    label.text = PriceDigits(price.Amount());
    if (!label.icon) label.text += " " + price.StringCurrency();
    return label;
}

std::string PriceWithCurrency(const CurrencyValue& price, const std::string& fallback) {
    return price.Amount() == 0 ? fallback : PriceDigits(price.Amount()) + " " + price.StringCurrency();
}

}  // namespace Orv
