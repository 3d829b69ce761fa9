/*
 * Connects the bank to the rest of the game: it subscribes to the services and to the store, sends
 * each incoming message to its handler and answers questions about what is on sale. A profile
 * update rebuilds the catalogue and, once the hangar tutorial is done, starts the store with it.
 * The queries read m_items, so they reflect the latest rebuild. Handlers that end a purchase also
 * release the screen lock that Buy puts on.
 */
#include "game/economy/bank/bank_controller.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "game/contracts/economy/i_offers_controller.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/bank_buy_product_id_message.h"
#include "game/contracts/messages/load_map_complete_message.h"
#include "game/contracts/messages/server_data_received_message.h"
#include "game/contracts/messages/unit_bought_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/i_apps_flyer_impl.h"
#include "game/contracts/social/i_universal_analitic_module.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/economy/bank/local_store_sdk.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_data_handler.h"

namespace Orv {
namespace {}  // namespace

void BankController::Inject(Container& services) {
    services.Fill(m_profile, m_mainData, m_ui, m_dataHandler, m_sceneManager, m_store, m_offersController);
    m_logger = &services.Get<ILogger>("bank");
    // The two analytics services are optional, so each use must test the pointer first.
    m_universalAnalitic = services.TryGet<IUniversalAnaliticModule>();
    m_appsFlyer = services.TryGet<IAppsFlyerImpl>();
}

// Links are made both ways with the data handler and the UI: the bank hears their messages, and
// they hear the requests and events that it sends. Until this has run, m_sdk is empty and
// IsInitialized answers false.
void BankController::OnFirstFrame() {
    const std::initializer_list<ISender*> senders = {m_ui, m_dataHandler, m_sceneManager, m_profile, m_offersController};
    for (ISender* sender : senders) sender->AddSubscriber(*this);
    AddSubscriber(*m_dataHandler);
    AddSubscriber(*m_ui);

    m_sdk = Owner().GetComponent<LocalStoreSdk>();
    m_sdk->OnStarted.Subscribe(*this, [this] { OnSdkStarted(); });
    m_sdk->OnPurchased.Subscribe(*this, std::bind_front(&BankController::OnPurchased, this));
    m_sdk->OnDeclined.Subscribe(*this, std::bind_front(&BankController::OnDeclined, this));
    m_sdk->OnPurchaseFailed.Subscribe(*this, std::bind_front(&BankController::OnPurchaseFailed, this));
}

void BankController::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::ProfileUpdated:
        // The rebuild comes first because InitializePurchasing hands the finished m_items to the
        // store. Repeated updates do not start the store twice, as that method returns when a
        // start is under way or done.
        Rebuild();
        Event(Message::BankItemsChanged);
        if (m_profile->HangarTutorialCompleted()) InitializePurchasing();
        return;
    case Message::ServerDataReceived: {
        const auto& listed = SpecialOffersListReactive.Get();
        const std::size_t count = m_profile->SpecialOffers().size();
        // Rebuilds only when the number of special offers has changed: 2 listed and 3 in the
        // profile rebuild, 3 and 3 do not. Before the first Rebuild there is no list to compare
        // with, and an empty profile list is ignored.
        if (Unpack<ServerDataReceivedMessage>(parameters).type != ServerDataType::ProfileData || !listed || count == 0 ||
            count == listed->size())
            return;
        Rebuild();
        return Event(Message::BankItemsChanged);
    }
    case Message::OfferClosed: return Rebuild();
    case Message::UnitBought:
        if (const IUIUnit* unit = Unpack<UnitBoughtMessage>(parameters).unit) RepriceUnit(unit->ID());
        return;
    case Message::BankBuyProductId: return Buy(Unpack<BankBuyProductIdMessage>(parameters).productId);
    case Message::DataRequest: return OpenPage(parameters);
    case Message::DataResponse: return OnAnswer(DataResponse::FromParameters(parameters));
    case Message::MessageBoxResult: return OnReconnectAnswer(Unpack<MessageBoxAnswer>(parameters));
    case Message::LoadMapComplete: return OnMapLoaded(Unpack<LoadMapCompleteMessage>(parameters).map);
    default: return;
    }
}

void BankController::OnReconnectAnswer(const MessageBoxAnswer& answer) {
    // The answers of other message boxes arrive here too, so the type is checked before anything
    // is unlocked.
    if (answer.type != MessageBoxType::BankStoreReconnect) return;
    // BuyProductId leaves the screen locked while its question is open, so both answers must
    // unlock it.
    Unlock();
    if (!answer.isAccepted) return;
    // Without this reset, InitializePurchasing would take the earlier start for one still running
    // and return. The purchase itself is not resumed; the player has to ask for it again.
    m_isSdkStarting = false;
    InitializePurchasing();
}

void BankController::OnMapLoaded(const IMapEntity*) {
    // The exchange clears the flag that OnVipAnswer set, so one purchase is announced once, and
    // other map loads pass without effect.
    if (!std::exchange(m_vipBought, false)) return;
    Unlock();
    Event(Message::VIPStateChanged);
}

void BankController::OnAnswer(const DataResponse& response) {
    const DataKey key = response.key;
    switch (key) {
    case DataKey::ResearchUnit:
    case DataKey::BuyUnit:
    case DataKey::SellUnit: return OnUnitAnswer(key, response);
    case DataKey::BuyVip: return OnVipAnswer(response);
    case DataKey::BuyProductForCashSteamFinalize:
    // The profile is saved on either final answer before the screen is released.
    case DataKey::BuyProductForCashGCFinalize: m_profile->SaveToServer(); return Unlock();
    case DataKey::BuyProductForCashSteam:
    case DataKey::BuyProductForCashSteamCancel:
    case DataKey::BuyProductForCashGC:
    case DataKey::BuyProductForCashGCCancel: return Unlock();
    default: return;
    }
}

void BankController::OpenPage(const Parameters& request) {
    const auto page = Unpack<BankPageRequest>(request);
    if (page.type != DataType::UI || page.key != DataKey::GetBankItems) return;
    // A request without isOnlyWhenSold opens the page unconditionally. The original parameters are
    // passed on, so the page can read the fields that are not used here.
    if (!page.isOnlyWhenSold.value_or(false) || TypeExists(page.donation.value_or(DonationType{})))
        m_ui->Layout(BKPage::Donation, request);
}

bool BankController::IsInitialized() const {
    return m_sdk && m_sdk->IsStarted();
}

// Collects the items whose sale has not run out. Units count even without HasDiscount, while kits
// are listed, whatever their own discount, as long as there are special offers.
BankItems BankController::SaleItems() const {
    const auto& specialOffers = SpecialOffersListReactive.Get();
    BankItems onSale;
    for (const auto& item : m_items) {
        const bool isDiscounted = (item->HasDiscount() || item->type == DonationType::Units) && item->SaleTime() >= 0;
        if (isDiscounted || (item->type == DonationType::Kit && specialOffers && !specialOffers->empty())) onSale.push_back(item);
    }
    return onSale;
}

bool BankController::Empty() const {
    // Also true when there are no items at all; a bank with nothing but inactive items counts as
    // empty.
    return std::ranges::none_of(m_items, &PurchasableItem::isActive);
}

bool BankController::Sells(DonationType type) const {
    return std::ranges::any_of(m_items, [&](const auto& item) { return item->isActive && item->type == type; });
}

bool BankController::TypeExists(DonationType type) const {
    // Actions covers anything active that is on sale, whatever its own type, so it goes through
    // SaleItems. The other types look for an active item of exactly that type.
    return type == DonationType::Actions ? std::ranges::any_of(SaleItems(), &IUIBankItem::IsActive) : Sells(type);
}

bool BankController::AvailabilityCheckDonationType(CurrencyType currency) const {
    if (currency == CurrencyType::Gold) return Sells(DonationType::Gold);
    // Every currency other than gold and silver is answered by the items of type Actions.
    return Sells(currency == CurrencyType::Silver ? DonationType::Silver : DonationType::Actions);
}

// Returns the first match or null. The items are owned through shared pointers in m_items, so the
// result should not be kept across a Rebuild.
PurchasableItem* BankController::GetPurchasableItemByStringID(std::string_view id) const {
    const auto item = std::ranges::find(m_items, id, &PurchasableItem::stringID);
    return item == m_items.end() ? nullptr : item->get();
}

// The request is remembered, so it may come before the store has started: nothing is sent then,
// and OnSdkStarted calls again with false to send what was asked for. If nobody has asked, that
// call sends nothing.
void BankController::SendEventuiFullScreenSaleBankOffers(bool isAsked) {
    m_areFullScreenSalesAsked |= isAsked;
    if (!m_areFullScreenSalesAsked || !IsInitialized() || m_fullScreenSales.empty()) return;
    Event(Message::FullScreenSale, {FullScreenSales(m_fullScreenSales.begin(), m_fullScreenSales.end())});
}

}  // namespace Orv
