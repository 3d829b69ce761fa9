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

/// What follows an accepted request.
struct Outcome {
    DataKey key;
    Message card;
    bool showsDeal;
};

constexpr Outcome kOutcomes[] = {
    {DataKey::BuyingConsumGet, Message::ExchangeConsumable, false},
    {DataKey::BuyingConsumApply, Message::ExchangeConsumable, true},
    {DataKey::BuffGet, Message::BuyingBuffs, true},
    {DataKey::CurrencyMine, Message::GoldMine, false},
    {DataKey::BuyingAmmunitionGet, Message::ExchangeAmmunition, false},
    {DataKey::BuyingAmmunitionApply, Message::ExchangeAmmunition, true},
};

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
    if (kind != None) fields.Set("id", order.productionId);
    if (kind == buyingConsumable || kind == buyingAmmunition) fields.Set("tankId", order.unitId.value_or(0));
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = order.key, .ints = fields}));
    Event(Message::LockUI, {true});
}

void IndividualProductionController::OnAnswer(const Parameters& parameters) {
    const DataResponse response = DataResponse::FromParameters(parameters);
    const Outcome* outcome = std::ranges::find(kOutcomes, response.key, &Outcome::key);
    if (outcome == std::end(kOutcomes)) return;
    Event(Message::LockUI, {false});

    const JsonPrefs answer = AnswerOf(parameters);
    if (!answer.Contains("status")) return Log::Error("Потеряна связь с сервером");
    if (!response.success) {
        for (const auto& [error, text] : kRefusals) {
            if (error == ErrorOf(parameters)) ShowBox(text);
        }
        return;
    }

    const int id = response.fields.ints.value_or(IntFields{}).ValueOr("id", -1);
    const auto production = m_serverOptions->individualProduction.ValueOr(id, nullptr);
    if (!production) return;
    // Goods that have been taken are no longer listed, and their card offers them again.
    UiProduction::Purchase purchase;
    for (const Json& entry : answer.ValueObjectList("profileChanges/IndividualProductions")) {
        if (entry["id"] == id)
            purchase = std::make_shared<PurchasedProduction>(entry, production, m_services.profile->NextDayTimestamp());
    }
    const auto card = UiProduction::Create(m_services, production, purchase);
    if (!card) return Log::Error("[{}] данные не найдены", production->type);
    Event(outcome->card, Pack(ProductionRenewal{.production = card, .id = id}));
    if (outcome->showsDeal) ShowBox("UI_MB_IndividProduct_Deal");
}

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
