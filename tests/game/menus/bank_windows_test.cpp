#include "game/menus/bank/price_label.h"
#include "game/menus/bank/product_card.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

using BankWindows = Testing::HangarTest;

TEST_F(BankWindows, APriceShowsAnIconOrNamesItsCurrencyOrFallsBack) {
    CurrencyValue dollars(CurrencyType::Silver, Decimal(4.99));
    dollars.SetStringCurrency("USD");
    const struct {
        CurrencyValue price;
        const char* text;
        bool hasIcon;
    } cases[] = {
        {{CurrencyType::Gold, 1500}, "1 500", true},
        {dollars, "4.99 USD", false},
        {{CurrencyType::Gold, 0}, "$4.99", true},
    };
    for (const auto& [price, text, hasIcon] : cases) {
        const PriceLabel label = PriceLabel::Of(price, "$4.99");
        EXPECT_EQ(label.text, text);
        EXPECT_EQ(label.icon != nullptr, hasIcon) << text;
    }
}

TEST(UnitOffer, TakesOffWholePercentsWithHalvesToEvenAndNothingWithoutAnOldPrice) {
    const std::pair<float, std::optional<int>> cases[] = {{750, 25}, {875, 12}, {625, 38}, {1000, 0}};
    for (const auto& [price, percent] : cases) EXPECT_EQ(UnitDiscountPercent(price, 1000), percent) << price;
    EXPECT_EQ(UnitDiscountPercent(500, 0), std::nullopt);
}

}  // namespace
}  // namespace Orv
