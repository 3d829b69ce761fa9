#include "game/server_link/http/request.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/http/http_client.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_social_service.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/social/i_steam_data.h"
#include "game/foundation/i_development_data.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/credentials.h"
#include "game/server_link/http/i_mail_ru_data.h"
#include "game/server_link/http/manager.h"

namespace Http {

using namespace Orv;

void Request::Inject(Container& services) {
    services.Fill(m_developmentData, m_gameData, m_profile);
    m_logger = &services.Get<ILogger>("http");
    m_socialSettings = services.TryGet<ISocialSettings>();
    m_steamData = services.TryGet<ISteamData>();
    m_mailRuData = services.TryGet<IMailRuData>();
    m_manager = &services.Get<Manager>();
    m_http = &services.Get<HttpClient>();
}

Routine Request::Call(WWWResultCallback success, WWWResultCallback failure, int retries) {
    const int firstTry = m_manager->requestNum + 1;
    co_await Try();
    for (; m_response->IsNetworkError() && retries > 1; --retries) {
        m_logger->Warning("Request for '{}' failed with network error '{}'. Retry...", m_url, m_response->Error());
        // The server may have acted on a try whose answer was lost, and must not act twice.
        AddField("retryOf", firstTry);
        co_await Try();
    }

    if (m_response->HaveErrors()) {
        ActOnRefusal(*m_response);
        m_logger->Error("Request for {} failed! Error: {}", m_url, m_response->Error());
        if (failure) failure(*m_response);
    } else {
        // The caller hears back even when the profile cannot take the changes; it may be holding the screen locked.
        Guarded([&] { ApplyToProfile(m_response->Data()); });
        if (success) success(*m_response);
    }
}

Routine Request::Try() {
    const double start = Time::Real();
    const auto exchange = m_http->Send(BuildTry());
    co_await Until([exchange] { return exchange->isDone; });
    m_logger->Log("WWW wait done for {}, completed for {:.3f} seconds", m_url, Time::Real() - start);
    m_response.emplace(*exchange, m_manager->SigningKey(), *m_logger);
}

HttpQuery Request::BuildTry() {
    const ISocialService* social = m_socialSettings ? m_socialSettings->GetSocialService() : nullptr;
    const TextFields authParameters = social ? social->GetAuthParams() : TextFields();

    FormFields form(m_stringFields.begin(), m_stringFields.end());
    for (const auto& [name, value] : m_intFields) form.emplace_back(name, std::to_string(value));
    for (const auto& field : CommonFields(authParameters)) form.push_back(field);

    const std::string& key = m_manager->SigningKey();
    if (key.empty()) m_logger->Warning("GameData.instance.AuthenticationKey == null");
    HttpQuery query{.url = m_url, .body = EncodeForm(form)};
    m_headers.Set(Manager::kSignatureHeader, Manager::ComputeHash(key + *query.body));
    if (m_logger->IsLogEnabled()) LogTry(form, authParameters);

    query.headers = m_headers;
    query.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    return query;
}

TextFields Request::CommonFields(const TextFields& authParameters) const {
    TextFields fields = {{"application", m_gameData->GetBundleId()},
                         {"version", m_developmentData->Version()},
                         {"device", m_profile->AppGUID()},
                         {"nickName", m_profile->PlayerName()}};
    if (m_mailRuData) {
        fields["mailruGCId"] = m_mailRuData->UserID();
        fields["mailruGCOTP"] = m_mailRuData->Token();
    }
    if (m_steamData) fields["steamId"] = m_steamData->UserID();
    for (const auto& [name, value] : authParameters) fields[name] = value;
    fields["platform"] = m_developmentData->Platform();
    if (!m_developmentData->Market().empty()) fields["market"] = m_developmentData->Market();

    if (!m_manager->sessionToken.empty()) fields["token"] = m_manager->sessionToken;
    fields["requestNum"] = std::to_string(++m_manager->requestNum);
    return fields;
}

void Request::LogTry(const FormFields& form, const TextFields& authParameters) const {
    std::string headers;
    for (const auto& [name, value] : m_headers) headers += fmt::format("{}: {}\n", name, value);
    std::vector<std::string> pairs;
    for (const auto& [name, value] : form) {
        const bool isSecret = IsCredential(name) || authParameters.Contains(name);
        // A report to the server's log may quote a whole answer.
        pairs.push_back(fmt::format("{}={}", name, isSecret ? kMask : MaskJson(value)));
    }
    m_logger->Log("<color=green>Request </color><color=orange>URL: </color>{}:\nHeaders: {}{}", m_url, headers,
                  Join(pairs, "\n"));
}

void Request::ApplyToProfile(const Json& answer) const {
    // A "device" that is no text clears the installation's identifier.
    if (const Json* device = answer.Find("device"))
        m_profile->SetAppGUID(device->IsString() ? device->AsString() : std::string());
    const Json* changes = answer.Find("profileChanges");
    if (!changes) return;
    if (changes->IsObject()) {
        m_profile->ApplyProfileChanges(*changes);
    } else {
        m_logger->Warning("Can't read profile changes from server answer");
    }
}

void Request::ActOnRefusal(const Response& response) const {
    if (response.Status() != 0) return;
    if (response.ServerError() == Error::INTERNAL_SERVERMAINTENANCE) {
        IGameData::CriticalError("UI_MB_MaintenanceMsg");
    } else if (response.ServerError() == Error::PLAYER_UNKNOWN_TOKEN || response.Data().Contains("banned")) {
        IGameData::QuitGame();
    }
}

}  // namespace Http
