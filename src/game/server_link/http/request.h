#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/http/url.h"
#include "engine/inject/container.h"
#include "engine/scene/routine.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/response.h"

namespace Orv {
class IDevelopmentData;
class IGameData;
class IMailRuData;
class IProfile;
class ISocialSettings;
class ISteamData;
}  // namespace Orv

namespace Engine {
class HttpClient;
}  // namespace Engine

namespace Http {

class Manager;

/// One signed form post to the game server.
class Request final : public virtual Engine::Object {
public:
    using Factory = Engine::Factory<Request, std::string>;
    /// May be empty. Tie one that captures its caller to that caller with `WhileAlive`.
    using WWWResultCallback = std::function<void(const Response&)>;

    explicit Request(std::string url) : m_url(std::move(url)) {}
    void Inject(Engine::Container& services) override;

    /// A name that is already there gets the new value in its old place.
    void AddField(std::string_view name, std::string value) { m_stringFields.Set(name, std::move(value)); }
    void AddField(std::string_view name, int value) { m_intFields.Set(name, value); }

    /// Makes up to `retries` tries, for as long as no answer comes at all, and then calls one of the callbacks. What the answer
    /// says of the profile has been applied by then.
    Engine::Routine Call(WWWResultCallback success, WWWResultCallback failure, int retries);

    const std::string& Url() const { return m_url; }
    const Engine::HttpHeaders& Headers() const { return m_headers; }
    /// Null until a try has ended.
    const Response* Result() const { return m_response ? &*m_response : nullptr; }

private:
    Engine::Routine Try();
    Engine::HttpQuery BuildTry();
    Orv::TextFields CommonFields(const Orv::TextFields& authParameters) const;
    void LogTry(const Engine::FormFields& form, const Orv::TextFields& authParameters) const;
    void ApplyToProfile(const Engine::Json& answer) const;
    void ActOnRefusal(const Response& response) const;

    std::string m_url;
    Orv::TextFields m_stringFields;
    Orv::IntFields m_intFields;
    Engine::HttpHeaders m_headers;
    std::optional<Response> m_response;

    Orv::IDevelopmentData* m_developmentData = nullptr;
    Orv::IGameData* m_gameData = nullptr;
    Orv::IProfile* m_profile = nullptr;
    Orv::ILogger* m_logger = nullptr;
    Orv::ISocialSettings* m_socialSettings = nullptr;  ///< Null, like the two below, in a build without it.
    Orv::ISteamData* m_steamData = nullptr;
    Orv::IMailRuData* m_mailRuData = nullptr;
    Manager* m_manager = nullptr;
    Engine::HttpClient* m_http = nullptr;
};

}  // namespace Http
