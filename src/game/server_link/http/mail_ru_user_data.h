#pragma once

#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/i_mail_ru_data.h"

namespace Orv {

class IDataHandler;
class IGameData;
class ILogger;

/// The web games platform's user. It also opens that platform's payment form when the server has prepared a purchase.
class MailRuUserData final : public MonoSenderBase, public IMailRuData {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    std::string AppID() const override;
    std::string UserName() const override;
    std::string UserID() const override;
    std::string Token() const override { return m_token; }
    std::string Locale() const override { return m_locale; }
    std::string Currency() const override { return m_currency; }

private:
    void OnFirstFrame() override;
    void OpenPaymentForm(const Parameters& response) const;

    std::string m_userName;
    std::string m_userId;
    std::string m_token;
    std::string m_locale = "ru-RU";
    std::string m_currency = "RUB";
    std::string m_paymentLink;  ///< The platform's link to its form, with "{0}" for the application and "{1}" for the address.

    IDataHandler* m_dataHandler = nullptr;
    IGameData* m_gameData = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
