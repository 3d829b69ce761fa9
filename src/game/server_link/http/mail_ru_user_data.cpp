#include "game/server_link/http/mail_ru_user_data.h"

#include "engine/assets/fields.h"
#include "engine/core/text.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/manager.h"

namespace Orv {

void MailRuUserData::Describe(Fields& fields) {
    fields.Required("paymentLink", m_paymentLink);
    fields.Optional("userName", m_userName);
    fields.Optional("userId", m_userId);
    fields.Optional("token", m_token);
    fields.Optional("locale", m_locale);
    fields.Optional("currency", m_currency);
}

void MailRuUserData::Inject(Container& services) {
    services.Fill(m_dataHandler, m_gameData);
    m_logger = &services.Get<ILogger>("gameData");
}

void MailRuUserData::OnFirstFrame() {
    AddSubscriber(*m_dataHandler);
    m_dataHandler->AddSubscriber(*this);
}

std::string MailRuUserData::AppID() const {
    return m_gameData->PevrinAppId();
}

std::string MailRuUserData::UserName() const {
    if (m_userName.empty()) m_logger->Error("[MailRu] personalName is empty!");
    return m_userName;
}

std::string MailRuUserData::UserID() const {
    if (m_userId.empty()) m_logger->Error("[MailRu] userId is empty!");
    return m_userId;
}

void MailRuUserData::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::DataResponse) return;
    if (IsServerData(parameters, DataKey::BuyProductForCashGC)) OpenPaymentForm(parameters);
    if (IsServerData(parameters, DataKey::BuyProductForCashGCFinalize)) {
        m_logger->Error("BuyProductForCashGCFinalize! {}", Value(Unpack<DataOutcome>(parameters).success));
    }
}

void MailRuUserData::OpenPaymentForm(const Parameters& response) const {
    if (!Unpack<DataOutcome>(response).success) return m_logger->Error("BuyProductForCashGC: FAILED!");
    const std::string address = AnswerOf(response).ValueString("url");
    if (!IsWebAddress(address)) return m_logger->Error("BuyProductForCashGC: answer doesn't have URL for open payment window!");
    Http::Manager::OpenDirectURL(Format(m_paymentLink, EscapeUriData(AppID()), EscapeUriData(address)));
}

}  // namespace Orv
