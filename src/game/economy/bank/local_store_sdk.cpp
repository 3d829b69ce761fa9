/*
 * Plays the part of a cash store inside the game: it lists the products, asks the player to
 * confirm, gets a receipt from the server and has it credited. One purchase runs at a time and is
 * held in m_pending from InitiatePurchase until it is declined, fails or is credited. Each of
 * these ends empties m_pending and emits one event with the result. Initialize has to run first,
 * as it sets the products and connects the messages on which the confirmation depends.
 */
#include "game/economy/bank/local_store_sdk.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/manager.h"
#include "game/server_link/http/refusals.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

constexpr int kReceiptTries = 2;  ///< One retry.

}  // namespace

void LocalStoreSdk::Inject(Container& services) {
    m_localization = &services.Get<ILocalization>();
    services.Fill(m_dataHandler, m_ui);
}

void LocalStoreSdk::Initialize(std::vector<StoreProduct> products) {
    m_products = std::move(products);
    // Prices are shown with two decimals and the currency code: 4.9 in USD becomes "4.90 USD".
    for (StoreProduct& product : m_products)
        product.priceString = fmt::format("{:.2f} {}", product.price.ToDouble(), product.isoCurrencyCode);
    Start(Connect());
}

Routine LocalStoreSdk::Connect() {
    // Waiting a frame lets the caller of Initialize finish before OnStarted reaches it.
    co_await NextFrame();
    m_ui->AddSubscriber(*this);
    m_dataHandler->AddSubscriber(*this);
    AddSubscriber(*m_ui);
    AddSubscriber(*m_dataHandler);
    // Set before the event, because the bank's handler tests IsStarted while it runs.
    m_isStarted = true;
    OnStarted.Emit();
}

// The pointer leads into m_products and holds only until Initialize replaces the list.
const StoreProduct* LocalStoreSdk::Find(std::string_view id) const {
    const auto product = std::ranges::find(m_products, id, &StoreProduct::id);
    return product == m_products.end() ? nullptr : &*product;
}

void LocalStoreSdk::InitiatePurchase(const StoreProduct& product) {
    // The second purchase fails at once and the one under way goes on undisturbed.
    if (m_pending) return OnPurchaseFailed.Emit(product, "ExistingPurchasePending");
    // Keeps a copy of the product; the receipt is filled in once the server has written it.
    m_pending = StorePurchase{product, {}};
    Event(Message::MessageBox,
          Pack(MessageBoxMessage{.type = MessageBoxType::LocalStorePurchase,
                                 .title = "UI_MB_LocalStore_Title",
                                 .text = m_localization->Localize("UI_MB_LocalStore_Text", product.priceString),
                                 .accept = "UI_MB_Buy",
                                 .cancel = "UI_Cancel"}));
}

void LocalStoreSdk::Reaction(Message message, const Parameters& parameters) {
    // Without a purchase under way no message matters here, and the handlers below may rely on
    // m_pending being set.
    if (!m_pending) return;
    if (message == Message::MessageBoxResult) {
        const auto answer = Unpack<MessageBoxAnswer>(parameters);
        if (answer.type == MessageBoxType::LocalStorePurchase) OnConfirmation(answer.isAccepted);
    } else if (message == Message::DataResponse && IsServerData(parameters, DataKey::BuyProductForCashFake)) {
        OnCredit(parameters);
    }
}

void LocalStoreSdk::OnConfirmation(bool isAccepted) {
    // The exchange empties m_pending before the event goes out, so a listener may start another
    // purchase straight away.
    if (!isAccepted) return OnDeclined.Emit(*std::exchange(m_pending, std::nullopt));
    // The server credits only receipts that it wrote itself, as the store that this one stands in for would have.
    const auto request = Http::Manager::CreateRequest("/bank/receipt");
    request->AddField("productCode", m_pending->product.id);
    const auto onReceipt = [this](const Http::Response& answer) {
        // The reply comes later, so the purchase is checked again before it is used.
        if (!m_pending) return;
        m_pending->receipt = answer.Data()["receipt"].AsString();
        const TextFields fields{{"productCode", m_pending->product.id}, {"receipt", m_pending->receipt}};
        // The purchase stays pending through this second step, until the matching DataResponse
        // reaches OnCredit.
        Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::BuyProductForCashFake, .texts = fields}));
    };
    const auto onFailure = [this](const Http::Response& answer) {
        if (!m_pending) return;
        const StoreProduct product = std::exchange(m_pending, std::nullopt)->product;
        // Tells a lost connection from a refusal, for which the server's own error name is passed
        // on.
        OnPurchaseFailed.Emit(product, answer.IsNetworkError() ? "NetworkError" : EnumName(answer.ServerError()));
    };
    // WhileAlive ties both callbacks to this component, since they use it after this method has
    // returned.
    Http::Manager::StartAsyncRequest(request, WhileAlive(*this, onReceipt), WhileAlive(*this, onFailure), kReceiptTries);
}

void LocalStoreSdk::OnCredit(const Parameters& response) {
    // Taken out before either event, so the store is free again whatever the server answered.
    const StorePurchase purchase = *std::exchange(m_pending, std::nullopt);
    DataResponse::FromParameters(response).success ? OnPurchased.Emit(purchase)
                                                   : OnPurchaseFailed.Emit(purchase.product, EnumName(ErrorOf(response)));
}

}  // namespace Orv
