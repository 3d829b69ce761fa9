/*
 * Builds the list of what the bank sells from the server's options, the units and the profile's
 * special offers. Rebuild empties the lists and refills them in a fixed order: offers first, then
 * the units, looks and products that may take their terms from them, then the sorting, with the
 * special offers put in front. Item objects are shared between m_items, m_unitItems and the
 * special offers list, so a changed price shows wherever the item is listed. Advertised offers
 * wait in m_fullScreenSales, where UpdateFullScreenSale brings a product's advert up to date or
 * drops it.
 */
#include <algorithm>

#include "game/contracts/economy/i_offers_controller.h"
#include "game/contracts/economy/special_offer.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/economy/bank/bank_controller.h"
#include "game/economy/bank/local_store_sdk.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

/// A unit's price before its sale, and the fraction that the sale takes off.
struct UnitSale {
    CurrencyValue full;
    float fraction = 0;

    /// `toWhole` decides how the discount is rounded.
    CurrencyValue Price(int (*toWhole)(double)) const {
        // The discount is rounded, not the result: 1000 with a fraction of 0.25 gives 1000 - 250 =
        // 750, in the currency of the full price.
        return {full.Type(), full.Amount().Truncate() - toWhole(fraction * full.Amount().ToFloat())};
    }
};

// A unit that still awaits research takes its research discount first. Otherwise a purchase
// discount counts only if the unit costs silver or gold. An empty result means that neither
// applies.
std::optional<UnitSale> SaleOf(const IUnitHangar& unit) {
    const bool awaitsResearch = unit.Status() == Status::Locked || unit.Status() == Status::Unlocked;
    if (awaitsResearch && unit.SalePercentDiscountExp() > 0) return UnitSale{unit.CurrentPrice(), unit.SalePercentDiscountExp()};
    if (unit.SalePercent() > 0 && unit.SilverPrice() + unit.GoldPrice() > 0) return UnitSale{unit.BuyPrice(), unit.SalePercent()};
    return std::nullopt;
}

// Changes the item in place. Without a sale, its price and ribbon keep what they held.
void PriceUnitItem(PurchasableItem& item, const IUnitHangar& unit) {
    const std::optional<UnitSale> sale = SaleOf(unit);
    if (!sale) return;
    item.price = sale->Price(ToInt);
    item.ribbonContent = sale->full;
}

}  // namespace

// Parses one list of offers into a map keyed by the text id of the item that each belongs to. It
// also starts their timers and collects the advertised ones, which is why Rebuild clears
// m_fullScreenSales beforehand.
template <class Offer>
BankController::Offers<Offer> BankController::ReadOffers(const Json& entries) {
    Offers<Offer> offers;
    for (const Json& entry : entries.Items()) {
        const auto offer = std::make_shared<Offer>(entry);
        bool isAdvertised = offer->fullScreen;
        if constexpr (std::same_as<Offer, TankOffer>) {
            const IUnitHangar* unit = m_mainData->GetUnitHangar(offer->id);
            if (!unit) {
                m_logger->Error("На клиенте нет юнита с id={}; невозможно добавить оффер для этого юнита!", offer->id);
                continue;
            }
            offer->title = unit->Name();
            // The offer of a bought unit still gets its entry and its timer, but no advert.
            isAdvertised &= unit->Status() != Status::Bought;
        }
        // The first entry with an id wins; a repeated one gets neither a timer nor an advert.
        if (!offers.TryAdd(offer->stringID, offer)) continue;
        m_offersController->StartOrUpdateTimer(offer->endTime);
        if (isAdvertised) m_fullScreenSales.push_back(offer);
    }
    return offers;
}

void BankController::Rebuild() {
    m_items.clear();
    m_unitItems.clear();
    m_fullScreenSales.clear();

    const ServerOptions& options = IGameData::Options();
    // Offers are read before any item is made, because AddUnit and AddProduct take their terms
    // from them and update the adverts collected here.
    const auto packs = ReadOffers<BankOffers>(options.bankOffersList);
    const auto vips = ReadOffers<VipOffer>(options.vipsOffersList);
    const auto units = ReadOffers<TankOffer>(options.vehicleOffersList);
    // The map is keyed by text, so unit 42 looks for "42". A unit without an offer passes null.
    for (IUnitHangar* unit : m_mainData->Units()) AddUnit(*unit, units.ValueOr(std::to_string(unit->ID()), nullptr).get());
    AddLookOffer(options.patternOffersList, "Camouflage", "Bank_Cams");
    AddLookOffer(options.decalOffersList, "Decal", "Bank_Decals");
    for (const Json& entry : options.products.Items()) AddProduct(entry, packs, vips);

    const auto specialOffers = std::make_shared<const PurchasableItems>(MakeSpecialOffers());
    SortItems(*specialOffers);
    // Runs after SortItems has put the special offers in, so that they get the store's prices too.
    // Until the store starts, the catalogue's prices stand.
    if (IsInitialized()) FillInItemPricesFromIAP();
    // Published last, so that whoever watches this list finds m_items complete.
    SpecialOffersListReactive.Set(specialOffers);
}

void BankController::AddUnit(IUnitHangar& unit, TankOffer* offer) {
    if (unit.Status() == Status::Bought || unit.Status() == Status::Installed || !unit.SaleExists()) return;
    const auto item = std::make_shared<PurchasableItem>();
    item->name = unit.Name();
    item->type = DonationType::Units;
    item->unitID = unit.ID();
    item->stringID = std::to_string(unit.ID());
    item->isPremium = unit.IsPremium();
    item->image = (unit.IsPremium() ? "prem_tank_" : "new_tank_") + item->stringID;
    item->isActive = true;
    item->hasRibbon = true;
    item->endTime = offer ? offer->endTime : 0;
    PriceUnitItem(*item, unit);
    m_items.push_back(item);
    m_unitItems.Set(unit.ID(), item);

    // A unit's advert gets its text and prices here, straight from the sale, and not through
    // UpdateFullScreenSale as a product's does.
    const std::optional<UnitSale> sale = SaleOf(unit);
    if (!offer || !sale) return;
    offer->description = unit.Name();
    offer->priceOld = sale->full;
    offer->price = sale->Price(RoundToInt);
}

// Updates one unit's item without a rebuild, for instance when the unit moves from its research
// price to its purchase price. A bought unit leaves the index, so later calls for it do nothing.
void BankController::RepriceUnit(int unitId) {
    const auto item = m_unitItems.ValueOr(unitId, nullptr);
    if (!item) return;
    const IUnitHangar& unit = *m_mainData->GetUnitHangar(unitId);
    if (unit.Status() != Status::Bought) return PriceUnitItem(*item, unit);
    m_unitItems.Erase(unitId);
}

// However many offers the list holds, they make one item, which gets no price or id here. An empty
// list makes none.
void BankController::AddLookOffer(const Json& offers, const char* name, const char* image) {
    if (offers.Size() == 0) return;
    PurchasableItem& item = *m_items.emplace_back(std::make_shared<PurchasableItem>());
    item.name = name;
    item.type = DonationType::Actions;
    item.image = image;
    if (HasSprite(image)) item.sprite = LoadSprite(image);
    item.isActive = true;
    item.stock = true;
}

void BankController::AddProduct(const Json& entry, const Offers<BankOffers>& packs, const Offers<VipOffer>& vips) {
    const auto item = PurchasableItem::FromCatalogue(entry);
    // A product is left out if the profile disables it or if an item with its id is already
    // listed, so the first entry wins.
    if (std::ranges::count(m_profile->DisabledInnaps(), item->stringID) > 0 || GetPurchasableItemByStringID(item->stringID))
        return;
    const auto* pack = packs.Find(item->stringID);
    if (pack) (*pack)->ApplyTo(*item);
    if (const auto* vip = vips.Find(item->stringID)) (*vip)->ApplyTo(*item);
    // Must follow ApplyTo, because the advert copies the contents that ApplyTo sets. A cash
    // product without a pack offer waits for FillInItemPricesFromIAP instead.
    if (pack || !item->forCash) UpdateFullScreenSale(*item);
    m_items.push_back(item);
}

PurchasableItems BankController::MakeSpecialOffers() {
    PurchasableItems items;
    for (const auto& offer : m_profile->SpecialOffers()) {
        PurchasableItem& item = *items.emplace_back(PurchasableItem::FromSpecialOffer(*offer));
        // A unitID of -1 marks an offer that has no unit.
        if (const IUnitHangar* unit = item.unitID == -1 ? nullptr : m_mainData->GetUnitHangar(item.unitID))
            item.nameUnit = unit->Name();
        // A sale that is already over is only logged; its item stays in the list.
        if (item.SaleTime() < 0) m_logger->Warning("SpecialOffer Innap:{} endTime < 0", item.stringID);
        m_offersController->StartOrUpdateTimer(item.endTime);
    }
    return items;
}

void BankController::SortItems(const PurchasableItems& specialOffers) {
    // Silver packs, gold packs, the rest. Once the store sets the prices, its packs keep the catalogue's order.
    std::ranges::stable_sort(m_items, {}, [this](const auto& item) {
        const int group = item->type == DonationType::Silver ? 0 : item->type == DonationType::Gold ? 1 : 2;
        const bool isByPrice = item->IsMoney() && !(item->forCash && IsInitialized());
        // Prices are negated to put the dearest first: 10 and 5 become -10 and -5. Items not
        // sorted by price get 0 and keep their order among themselves, as the sort is stable.
        return std::pair(group, isByPrice ? -item->price.AmountDouble() : 0.0);
    });
    // Being in front also means that a search by id finds the special offer before a product with
    // the same id.
    m_items.insert(m_items.begin(), specialOffers.begin(), specialOffers.end());
}

void BankController::FillInItemPricesFromIAP() {
    const auto take = [](const StoreProduct& product, CurrencyValue& price, std::string& text) {
        price.SetAmount(product.price);
        price.SetStringCurrency(product.isoCurrencyCode);
        text = product.priceString;
    };
    for (const auto& item : m_items) {
        const StoreProduct* product = item->forCash ? m_sdk->Find(item->stringID) : nullptr;
        // A cash item that the store does not list keeps its catalogue price.
        if (!product) continue;
        // The store can switch an item off here but never on. An item that is off keeps its price,
        // and the call below then removes its advert.
        item->isActive &= product->isAvailable;
        if (item->isActive) take(*product, item->price, item->priceString);
        if (const StoreProduct* old = m_sdk->Find(item->fakeInnap)) take(*old, item->fakeInnapPrice, item->fakePriceString);
        UpdateFullScreenSale(*item);
    }
}

void BankController::UpdateFullScreenSale(const PurchasableItem& item) {
    const auto sale = std::ranges::find(m_fullScreenSales, item.stringID, &DiscountOffer::stringID);
    if (sale == m_fullScreenSales.end()) return;
    if (item.isActive) return (*sale)->Advertise(item);
    m_fullScreenSales.erase(sale);
}

}  // namespace Orv
