/*
 * Builds bank items from two kinds of record, catalogue entries and special offers, and derives
 * the texts and the picture shown for them. Both factories fill a fresh item, share ReadProduct
 * for the common fields and then set name, type and price by their own rules. The text methods
 * choose by the item's type, while the picture is loaded only when it is first asked for.
 */
#include "game/economy/bank/purchasable_item.h"

#include "engine/assets/resources.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/economy/special_offer.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/foundation/json/extract.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {
namespace {

// A string outside the table gives Units, while a type that is no string at all gives Actions.
DonationType ParsDonationType(const Json& type) {
    static const OrderedMap<std::string, DonationType> kTypes = {{"vip", DonationType::Premium},
                                                                 {"gold", DonationType::Gold},
                                                                 {"silver", DonationType::Silver},
                                                                 {"kit", DonationType::Actions}};
    return type.IsString() ? kTypes.ValueOr(type.AsString(), DonationType::Units) : DonationType::Actions;
}

/// The price in money that a record names.
CurrencyValue ListedPrice(const Json& record) {
    CurrencyValue price(CurrencyType::Silver, ExtractOrDefault<Decimal>(record, "costForPlayer"));
    price.SetStringCurrency(record["currency"].AsString());
    return price;
}

/// Reads what catalogue entries and special offers have in common.
void ReadProduct(const Json& record, PurchasableItem& item) {
    // Both factories call this before their own steps, because they go on to use or overwrite what
    // it fills in, such as the id, the ribbon flag and the contents.
    Extract(record, "id", item.stringID);
    Extract(record, "forCash", item.forCash);
    Extract(record, "isActive", item.isActive);
    Extract(record, "animated", item.animated);
    Extract(record, "vipSeconds", item.vipSeconds);
    Extract(record, "showBonusPrice", item.hasRibbon);
    Extract(record, "productLabel", item.productLabel);
    // A record without this key becomes Consumable, although a fresh item starts as NonConsumable.
    item.iAPProductType = ExtractOrDefault(record, "iapType", StoreProductType::Consumable);
    item.kitCurrencies = GetCurrencyValues(record["prices"]);
}

}  // namespace

int SecondsUntil(int endTime) {
    // The result turns negative once the time has passed: an end of 1000 at clock 1060 gives -60,
    // which HasDiscount takes as no discount.
    return endTime - ToInt(IGameData::CorrectedCurrentTimeStamp());
}

// A name containing ".." gives null before any loading, so a path cannot climb out of the textures
// folder.
SharedSprite LoadTexture(const std::string& name) {
    // A free function of the bank's items, which are records and have no container.
    return Contains(name, "..") ? nullptr : Resources::Current().TryLoad<Sprite>("UI/Textures/" + name);
}

std::shared_ptr<PurchasableItem> PurchasableItem::FromCatalogue(const Json& entry) {
    auto item = std::make_shared<PurchasableItem>();
    ReadProduct(entry, *item);
    item->name = item->stringID;
    item->type = ParsDonationType(entry["type"]);
    item->image = entry["image"].AsString();

    const std::vector<CurrencyValue>& contents = item->kitCurrencies;
    // The ribbon takes its kind from the contents and its amount from "bonusPrice"; without
    // contents the kind is None.
    if (item->hasRibbon)
        item->ribbonContent = {contents.empty() ? CurrencyType::None : contents.back().Type(),
                               ExtractOrDefault<Decimal>(entry, "bonusPrice")};
    const CurrencyValue price = entry["price"].IsObject() ? GetCurrencyValue(entry["price"]) : CurrencyValue();
    // For game currency the "price" object is the cost, and the content of the pack keeps its
    // default.
    if (!item->forCash) {
        item->price = price;
        return item;
    }
    // For cash the cost comes from "costForPlayer" and "currency" instead, so the "price" object
    // is free to serve as the content when "prices" is empty.
    item->currencyContent = contents.empty() ? price : contents.front();
    item->price = ListedPrice(entry);
    // An entry that names no currency is priced in dollars.
    if (entry["currency"].AsString().empty()) item->price.SetStringCurrency("USD");
    return item;
}

std::shared_ptr<PurchasableItem> PurchasableItem::FromSpecialOffer(const SpecialOffer& offer) {
    auto item = std::make_shared<PurchasableItem>();
    item->miniIcon = offer.miniIcon;
    item->show = offer.show;
    item->unitID = offer.unitId;
    item->camouflageID = offer.camouflageId;
    item->decalID = offer.decalId;
    item->buyOfTimes = offer.buyOfTimes;
    item->alreadyBuyOfTimes = offer.alreadyBuyOfTimes;
    item->timeToReset = offer.timeToReset;
    item->endTime = offer.endTime;
    item->rewards = offer.rewards;
    item->fakeInnap = offer.fakeInnap["id"].AsString();
    item->fakeInnapPrice = ListedPrice(offer.fakeInnap);
    // An offer without a product record keeps the offer's own fields and the defaults for the
    // rest, such as "no_name" and "no_stringID".
    if (!offer.innap.IsObject()) return item;

    ReadProduct(offer.innap, *item);
    item->name = offer.innap["title"].AsString();
    // Here the type is read as a DonationType directly and not through the catalogue's table, so
    // an offer can be a Kit.
    item->type = ExtractOrDefault(offer.innap, "type", DonationType::Actions);
    item->image = offer.innap["spriteName"].AsString();
    item->price = ListedPrice(offer.innap);
    item->ribbonContent = {CurrencyType::None, ExtractOrDefault<Decimal>(offer.innap, "bonusPrice")};
    return item;
}

SharedSprite PurchasableItem::Sprite() const {
    // A failed load leaves the pointer null and is tried again on the next call. After a success,
    // a change of `image` has no effect.
    if (!sprite) sprite = LoadTexture(image);
    return sprite;
}

std::string PurchasableItem::Title() const {
    if (IsMoney()) return KelTools::CurrencyFormat(currencyContent.Amount().ToInt64());
    return type == DonationType::Premium ? KelTools::GetLocatizedDays(vipSeconds, true) : name;
}

std::string PurchasableItem::InfoTitle() const {
    if (type == DonationType::Premium) return KelGUI::Localize("UI_BankInfoTitle_Premium", Title());
    return type == DonationType::Kit ? Title() : "No info";
}

std::vector<std::string> PurchasableItem::InfoDescription() const {
    std::vector<std::string> lines;
    if (type == DonationType::Premium) {
        // These are bare text keys in the order in which they are to be listed; the caller has to
        // localize them.
        for (const int advantage : {3, 2, 1, 6, 5, 4}) lines.push_back(fmt::format("UI_VIP_Advantages_{}", advantage));
    }
    // Kinds other than Premium and Kit leave with an empty list.
    if (type != DonationType::Kit) return lines;

    // For the unit and the camouflage, -1 means that the kit has none. The first line is finished
    // text, the second a key.
    if (unitID != -1) lines = {KelGUI::Localize("UI_KitTank") + ": " + nameUnit, "UI_KitSlot"};
    if (camouflageID != -1) lines.emplace_back("UI_KitCamouflage");
    if (vipSeconds > 0) lines.push_back(KelGUI::Localize("UI_KitVIP") + ": " + KelTools::GetTimeString(vipSeconds, 1));
    for (const CurrencyValue& content : kitCurrencies) {
        // Contents of zero are left out; a positive amount of Gold is labelled by the key
        // "UI_Gold".
        if (content.Amount() > 0)
            lines.push_back(fmt::format("{}: {}", KelGUI::Localize("UI_" + EnumName(content.Type())), content.Amount()));
    }
    return lines;
}

}  // namespace Orv
