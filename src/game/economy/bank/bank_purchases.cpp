/*
 * Carries out purchases, from the player's request to the result. Buy locks the screen and then
 * takes one of three paths: cash products go to the store, units to a BuyUnit message, and the
 * rest to the server as a BuyVip request. The result comes back later, through a store event or a
 * server answer, and its handler unlocks the screen, saves or reports as needed. The store itself
 * is started here from the current catalogue, and its start completes the prices and releases
 * waiting adverts.
 */
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/buy_unit_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/i_apps_flyer_impl.h"
#include "game/contracts/social/i_universal_analitic_module.h"
#include "game/economy/bank/bank_controller.h"
#include "game/economy/bank/local_store_sdk.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/data_exchange.h"

namespace Orv {

void BankController::Buy(const std::string& productId) {
    const PurchasableItem* item = GetPurchasableItemByStringID(productId);
    // AddLookOffer gives its items no stringID, so an empty id could match one of them; it is
    // refused even if an item was found.
    if (!item || productId.empty()) return m_logger->Warning("The bank has no product '{}'", productId);
    // Only game currency is checked here. This comes before the lock, so a player who cannot pay
    // is not left with a locked screen.
    if (!item->forCash && !m_store->Afford(item->price)) return;

    Event(Message::LockUI, {true});
    if (item->forCash) return BuyProductId(productId);
    if (item->type == DonationType::Units)
        return Event(Message::BuyUnit, Pack(BuyUnitMessage{.unitId = item->unitID, .opensPage = true}));
    m_logger->Log("Buying '{}' for {}", productId, item->price.ToString());
    const TextFields fields{{"productCode", productId}, {"price", item->price.Amount().ToString()}};
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::BuyVip, .texts = fields}));
}

void BankController::BuyProductId(const std::string& productId) {
    if (!IsInitialized()) {
        m_logger->Log("The store has not started");
        // The screen stays locked while the question is open; OnReconnectAnswer unlocks it and, if
        // the player agrees, starts the store again.
        return Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::BankStoreReconnect,
                                                                 .title = "UI_MB_StoreOffline_Title",
                                                                 .text = "UI_MB_StoreOffline_Text",
                                                                 .accept = "UI_Ok",
                                                                 .cancel = "UI_Cancel"}));
    }
    const StoreProduct* product = m_sdk->Find(productId);
    // The store keeps the products it was started with, so an item that a later Rebuild added may
    // be unknown to it. No store event follows in that case, hence the unlock here.
    if (!product || !product->isAvailable) {
        m_logger->Log("'{}' cannot be bought", productId);
        return Unlock();
    }
    m_logger->Log("Purchasing '{}'", productId);
    // From here the store reports back through OnPurchased, OnDeclined or OnPurchaseFailed, and
    // each of them unlocks the screen.
    m_sdk->InitiatePurchase(*product);
}

void BankController::OnVipAnswer(const DataResponse& response) {
    // Comes before the check of success, so that a refusal releases the screen as well.
    Unlock();
    if (!response.success) return m_logger->Warning("The server refused the purchase");
    const TextFields fields = response.fields.texts.value_or(TextFields{});
    // An answer without these fields only loses the tracking; the purchase still counts.
    if (m_universalAnalitic && fields.Contains("productCode") && fields.Contains("price"))
        m_universalAnalitic->TrackVipPurchase(fields.At("productCode"), fields.At("price"));
    // OnMapLoaded picks this up and announces the new VIP state after the next map load.
    m_vipBought = true;
}

void BankController::OnUnitAnswer(DataKey key, const DataResponse& response) {
    // An answer that names no unit looks up -1.
    const IUnitHangar* unit = m_mainData->GetUnitHangar(response.fields.ints.value_or(IntFields{}).ValueOr("unitId", -1));
    // The bank lists units for their discounts, so an answer about a unit without one needs no
    // rebuild.
    if (!unit || (unit->SalePercent() <= 0 && unit->SalePercentDiscountExp() <= 0)) return;
    if (key == DataKey::BuyUnit && response.success && m_appsFlyer) {
        const CurrencyValue price = unit->CurrentPrice();
        if (price.IsGold()) m_appsFlyer->TrackGoldTankPurchase(std::to_string(unit->ID()), price.Amount().ToString());
        if (price.IsSilver()) m_appsFlyer->TrackSilverTankPurchase(std::to_string(unit->ID()), price.Amount().ToString());
    }
    // Reached by refused answers and by research and sales too; only the tracking above is limited
    // to successful purchases.
    Rebuild();
}

void BankController::InitializePurchasing() {
    // The exchange sets the flag and returns its old value: the first call sees false and goes on,
    // a second sees true and returns. If the store has already started, the flag is not touched.
    if (IsInitialized() || std::exchange(m_isSdkStarting, true)) return;
    m_logger->Log("Starting the store");
    std::vector<StoreProduct> products;
    for (const auto& item : m_items) {
        products.push_back({.id = item->stringID,
                            .type = item->iAPProductType,
                            .title = item->Title(),
                            .isoCurrencyCode = item->price.StringCurrency(),
                            .price = item->price.Amount(),
                            .isAvailable = item->forCash});
    }
    m_sdk->Initialize(std::move(products));
}

// The order matters: prices come first, because they are copied into the adverts and remove those
// of inactive items. Adverts whose item is not in the catalogue go next, and only then are the
// listeners told.
void BankController::OnSdkStarted() {
    FillInItemPricesFromIAP();
    std::erase_if(m_fullScreenSales, [this](const auto& sale) { return !GetPurchasableItemByStringID(sale->stringID); });
    Event(Message::OnBankIAPInitialized);
    // Passing false adds no request of its own; it only sends the adverts if somebody asked for
    // them earlier.
    SendEventuiFullScreenSaleBankOffers(false);
}

void BankController::OnPurchased(const StorePurchase& purchase) {
    const StoreProduct& product = purchase.product;
    Unlock();
    m_logger->Log("Purchased '{}' ({})", product.id, product.title);
    // The profile is saved before the listeners of OnPurchasedEvent hear of the purchase.
    m_profile->SaveToServer();
    OnPurchasedEvent.Emit(purchase);
    if (m_universalAnalitic) m_universalAnalitic->TrackPurchase(product.id, product.isoCurrencyCode, product.price);
}

// The player said no in the store's own question, so nothing is saved and only the tracking is
// told.
void BankController::OnDeclined(const StorePurchase& purchase) {
    const StoreProduct& product = purchase.product;
    Unlock();
    m_logger->Log("The purchase of '{}' was declined", product.id);
    if (m_appsFlyer) m_appsFlyer->TrackPurchaseDeclined(product.id, product.isoCurrencyCode, product.price);
}

// The reason is a short code from the store, such as "NetworkError" or "ExistingPurchasePending",
// meant for the log and the tracking.
void BankController::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
    Unlock();
    m_logger->Log("The purchase of '{}' failed: {}", product.id, reason);
    if (m_appsFlyer) m_appsFlyer->TrackPurchaseFailed(product.id, reason, product.isoCurrencyCode, product.price);
}

}  // namespace Orv
