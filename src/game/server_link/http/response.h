#pragma once

#include <string>

#include "engine/http/http_exchange.h"
#include "game/foundation/json/json_prefs.h"
#include "game/server_link/http/error.h"

namespace Orv {
class ILogger;
}

namespace Http {

/// The checked outcome of one try of a request.
class Response {
public:
    /// Checks the exchange against its request's signature and reads the server's verdict. Failures are logged, never thrown.
    Response(const Engine::HttpExchange& exchange, std::string_view signingKey, const Orv::ILogger& logger);

    bool HaveErrors() const { return m_haveErrors; }
    /// No answer at all has reached the client.
    bool IsNetworkError() const { return m_haveErrors && m_headers.empty(); }
    /// Safe to log.
    const std::string& Error() const { return m_error; }
    /// The server's code, or `INTERNAL_SERVER_ERROR` for whatever the client itself found wrong.
    Http::Error ServerError() const { return m_serverError; }
    std::int64_t Status() const { return m_status; }

    /// Null unless the body was genuine and a JSON object.
    const Engine::Json& Data() const { return m_data; }
    /// Borrows from this response.
    Orv::JsonPrefs Prefs() const { return Orv::JsonPrefs(m_data); }
    /// The body as received. It may hold the session token: log `MaskedText` instead.
    const std::string& Text() const { return m_text; }
    std::string MaskedText() const;

    const Engine::HttpHeaders& Headers() const { return m_headers; }
    int HttpStatusCode() const { return m_httpStatusCode; }
    const std::string& HttpStatusMessage() const { return m_httpStatusMessage; }

private:
    void ReadStatusLine();
    bool CheckSignature(const Engine::HttpQuery& request, std::string_view signingKey, const Orv::ILogger& logger);
    bool Parse(const Orv::ILogger& logger);
    void ReadVerdict(const Orv::ILogger& logger);
    void ReadRefusal(const Orv::ILogger& logger);
    bool Fail(std::string error, const Orv::ILogger& logger);

    std::string m_text;
    Engine::HttpHeaders m_headers;
    std::string m_error;
    Engine::Json m_data;
    bool m_haveErrors = true;
    std::int64_t m_status = -1;
    int m_httpStatusCode = 0;
    std::string m_httpStatusMessage;
    Http::Error m_serverError = Http::Error::NO_ERROR;
};

}  // namespace Http
