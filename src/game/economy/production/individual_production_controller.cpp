/*
 * Sends production orders to the server and turns the answers into new cards for the UI. Request
 * remembers the production's id in m_currentId and locks the interface; OnAnswer finds the row of
 * kOutcomes for the answer's key, lets Renew build and send the card, and unlocks. The answer is
 * matched to its production through that id, so requests must not overlap. Apart from this, a
 * profile update announces mines that have not been collected yet.
 */
#include "game/economy/production/individual_production_controller.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/production/production_renewal.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/refusals.h"

namespace Orv {
namespace {

using Outcome = IndividualProductionController::Outcome;

// OnAnswer looks a response up here by its key. A key without a row is passed over before the
// interface is unlocked, so each key that an order can carry needs a row. The rows with isTaken
// put the production back on offer; the others expect a purchase in the answer.
constexpr Outcome kOutcomes[] = {
    {.key = DataKey::BuyingConsumGet, .card = Message::ExchangeConsumable, .showsDeal = false, .isTaken = false},
    {.key = DataKey::BuyingConsumApply, .card = Message::ExchangeConsumable, .showsDeal = true, .isTaken = true},
    {.key = DataKey::BuffGet, .card = Message::BuyingBuffs, .showsDeal = true, .isTaken = false},
    {.key = DataKey::CurrencyMine, .card = Message::GoldMine, .showsDeal = false, .isTaken = false},
    {.key = DataKey::BuyingAmmunitionGet, .card = Message::ExchangeAmmunition, .showsDeal = false, .isTaken = false},
    {.key = DataKey::BuyingAmmunitionApply, .card = Message::ExchangeAmmunition, .showsDeal = true, .isTaken = true},
};

// Server errors with the text key that the player is shown. An error that is not listed brings no
// box from this class.
constexpr std::pair<Http::Error, const char*> kRefusals[] = {
    {Http::Error::SHOP_NOT_ENOUGH_MONEY, "UI_UI_No_Money_Tittle"},
    {Http::Error::INDIVIDUAL_PRODUCTION_ALREADY_INSTALLED, "UI_MB_ItemProduction_ALREADY_INSTALLED"},
    {Http::Error::INDIVIDUAL_PRODUCTION_RECEIVING_NOT_ALLOWED, "UI_MB_ItemProduction_NOT_ALLOWED"},
    {Http::Error::INDIVIDUAL_PRODUCTION_AWARD_RECEIVED, "UI_MB_ItemProduction_AWARD_RECEIVED"},
    {Http::Error::INDIVIDUAL_PRODUCTION_NOT_FOUND, "UI_MB_ItemProduction_NOT_FOUND"},
    {Http::Error::INDIVIDUAL_PRODUCTION_NOT_PURCHASED, "UI_MB_ItemProduction_NOT_PURCHASED"},
    {Http::Error::INDIVIDUAL_PRODUCTION_ALREADY_PURCHASED, "UI_MB_ItemProduction_ALREADY_PURCHASED"},
    {Http::Error::PLAYER_TANK_NOT_FOUND, "UI_MB_PLAYER_TANK_NOT_FOUND"},
    {Http::Error::CONSUMABLE_NOT_FOUND, "UI_MB_CONSUMABLE_NOT_FOUND"},
    {Http::Error::CANT_INSTALL_CONSUMABLE, "UI_MB_CANT_INSTALL_CONSUMABLE"},
};

}  // namespace

void IndividualProductionController::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_services.ui, m_services.bank, m_services.profile, m_dataHandler);
}

// The UI and the data handler hear this class's events and are heard in turn; the profile is just
// listened to, for its updates.
void IndividualProductionController::OnFirstFrame() {
    AddSubscriber(*m_services.ui);
    AddSubscriber(*m_dataHandler);
    m_services.ui->AddSubscriber(*this);
    m_services.profile->AddSubscriber(*this);
    m_dataHandler->AddSubscriber(*this);
}

void IndividualProductionController::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::ProfileUpdated) ShowNewMines();
    if (message == Message::GlobalProductionSendData) Request(Unpack<ProductionOrder>(parameters));
    if (message == Message::DataResponse && DataAddress::FromParameters(parameters).type == DataType::Server)
        OnAnswer(parameters);
}

void IndividualProductionController::Request(const ProductionOrder& order) {
    using enum GlobalMapTypeProduct;
    const GlobalMapTypeProduct kind = order.kind;
    IntFields fields;
    if (kind == None) Log::Error("Отправлен пустой тип");
    if (kind != None) {
        fields.Set("id", order.productionId);
        // Renew finds the production by this id when the answer comes.
        m_currentId = order.productionId;
    }
    // A refill is meant for one soldier, and an order without one sends 0.
    if (kind == buyingConsumable || kind == buyingAmmunition) fields.Set("tankId", order.unitId.value_or(0));
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = order.key, .ints = fields}));
    Event(Message::LockUI, {true});
}

void IndividualProductionController::OnAnswer(const Parameters& parameters) {
    const DataResponse response = DataResponse::FromParameters(parameters);
    const Outcome* outcome = std::ranges::find(kOutcomes, response.key, &Outcome::key);
    if (outcome == std::end(kOutcomes)) return;
    Renew(*outcome, parameters);
    // Runs after Renew whichever way that returned, so a refusal or a missing production does not
    // leave the interface locked.
    Event(Message::LockUI, {false});
}

void IndividualProductionController::Renew(const Outcome& outcome, const Parameters& parameters) {
    const JsonPrefs answer = AnswerOf(parameters);
    // An answer without "status" is taken as a lost connection, and is logged before the success
    // flag is looked at.
    if (!answer.Contains("status")) return Log::Error("Потеряна связь с сервером");
    if (!DataResponse::FromParameters(parameters).success) {
        for (const auto& [error, text] : kRefusals) {
            if (error == ErrorOf(parameters)) ShowBox(text);
        }
        return;
    }

    // Only one request is awaited at a time: an answer tells of the production that was asked for last.
    const auto production = m_serverOptions->individualProduction.ValueOr(m_currentId, nullptr);
    // Left null, it makes a card without a purchase, which is how goods that were just taken are
    // offered again.
    UiProduction::Purchase purchase;
    if (outcome.isTaken) {
        // What was taken is offered again, whatever the profile still lists.
        if (!production) return;
    } else {
        // The new purchase is read from the changes in the answer itself, so the card does not
        // depend on the profile having been updated first.
        const auto& entries = answer.ValueObjectList("profileChanges/IndividualProductions");
        const auto entry = std::ranges::find_if(entries, [&](const Json& listed) { return listed["id"] == m_currentId; });
        if (production && entry != entries.end())
            purchase = std::make_shared<PurchasedProduction>(*entry, production, m_services.profile->NextDayTimestamp());
    }
    // A card needs either taken goods or a purchase found in the answer. For BuyingConsumGet with
    // id 7, the entry with id 7 gives a card that holds the purchase; if no entry has that id, the
    // card stays null and the error is logged. For BuyingConsumApply the card is built with no
    // purchase, and the deal box follows.
    const auto card = (outcome.isTaken || purchase) ? UiProduction::Create(m_services, production, purchase) : nullptr;
    if (!card) {
        return Log::Error("[{}] данные не найдены", production ? production->type : GlobalMapTypeProduct::None);
    }
    Event(outcome.card, Pack(ProductionRenewal{.production = card, .id = m_currentId}));
    if (outcome.showsDeal) ShowBox("UI_MB_IndividProduct_Deal");
}

// Announces each mine that has an expiry time but was never collected. A mine with expiry 9000 and
// last collection 0 is sent; with last collection 5000 it is skipped. Every profile update repeats
// this until the first collection.
void IndividualProductionController::ShowNewMines() {
    for (const auto& purchase : m_services.profile->IndividualProduct()) {
        if (purchase->Type() != GlobalMapTypeProduct::currencyMine || purchase->DeathTimestamp() == 0 ||
            purchase->LastGetTimestamp() != 0)
            continue;
        Event(Message::GoldMine,
              Pack(ProductionRenewal{.production = UiProduction::Create(m_services, purchase->BaseProduction(), purchase),
                                     .id = purchase->Id()}));
    }
}

void IndividualProductionController::ShowBox(const char* text) {
    Event(Message::MessageBox,
          Pack(MessageBoxMessage{
              .type = MessageBoxType::Notification, .title = "UI_MB_IndividProduct_Title", .text = text, .accept = "UI_Ok"}));
}

}  // namespace Orv
