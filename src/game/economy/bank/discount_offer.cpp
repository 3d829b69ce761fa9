/*
 * Reads offers from the options and writes their terms into the items they apply to. ApplyTo goes
 * from offer to item, while Advertise goes back from item to offer and copies what ApplyTo has
 * set, so ApplyTo has to run first.
 */
#include "game/economy/bank/discount_offer.h"

#include "game/foundation/json/extract.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {

// The id may be a number or a string in the options. A number becomes its text, 42 giving "42", so
// that it can be compared with an item's stringID.
DiscountOffer::DiscountOffer(const Json& entry, std::string title)
    : stringID(entry["id"].IsNumber() ? entry["id"].Dump() : entry["id"].AsString()),
      endTime(ExtractOrDefault(entry, "endTime", 0)),
      fullScreen(ExtractOrDefault(entry, "fullScreen", false)),
      title(std::move(title)) {}

void DiscountOffer::Advertise(const PurchasableItem& item) {
    price.SetStringCurrency(item.price.StringCurrency());
    price.SetAmount(item.price.Amount());
    priceString = item.priceString;
    // The usual content, shown against the raised one.
    oldContentCount = item.currencyContent;
    const CurrencyValue& content = item.discountContent;
    description =
        item.IsMoney()
            ? KelTools::CurrencyFormat(content.Amount().ToInt64()) + " " + KelGUI::Localize("UI_FSS_" + EnumName(content.Type()))
            : fmt::format("{} {}", item.vipSeconds / PurchasableItem::kSecondsInDay, KelGUI::Localize("UI_Day_3"));
}

BankOffers::BankOffers(const Json& entry) : DiscountOffer(entry, "BankOffers") {
    contentCount = GetCurrencyValue(entry["price"]);
}

void BankOffers::ApplyTo(PurchasableItem& item) const {
    const Decimal base = item.currencyContent.Amount();
    item.hasRibbon = false;
    item.stock = true;
    item.endTime = endTime;
    item.discountContent = contentCount;
    // The ribbon shows the gain as a fraction: 150 instead of 100 gives (150 - 100) / 100 = 0.5. A
    // base of zero gives zero and avoids the division.
    item.ribbonContent = {contentCount.Type(), base == 0 ? Decimal() : (contentCount.Amount() - base) / base};
}

VipOffer::VipOffer(const Json& entry) : DiscountOffer(entry, "VIP"), extraDays(ExtractOrDefault(entry, "durationDiff", 0)) {}

void VipOffer::ApplyTo(PurchasableItem& item) const {
    // Seven days' worth of seconds with 3 extra days gives 10. Part days survive in this value,
    // while discountFullDays takes it as an integer.
    const Decimal days = Decimal(item.vipSeconds) / PurchasableItem::kSecondsInDay + extraDays;
    item.stock = true;
    item.endTime = endTime;
    item.discountFullDays = days.ToInt();
    item.discountContent = {CurrencyType::Exp, days};
    item.ribbonContent = {CurrencyType::Exp, extraDays};
}

TankOffer::TankOffer(const Json& entry) : DiscountOffer(entry, "TankOffer"), id(ExtractOrDefault(entry, "id", 0)) {}

}  // namespace Orv
