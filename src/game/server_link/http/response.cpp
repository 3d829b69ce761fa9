#include "game/server_link/http/response.h"

#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/credentials.h"
#include "game/server_link/http/manager.h"

namespace Http {

using namespace Orv;

Response::Response(const HttpExchange& exchange, std::string_view signingKey, const ILogger& logger)
    : m_text(exchange.body), m_headers(exchange.headers), m_error(exchange.error) {
    ReadStatusLine();
    if (!m_error.empty()) {
        m_serverError = Error::INTERNAL_SERVER_ERROR;
        logger.Warning("Request error: {}", m_error);
    } else if (CheckSignature(exchange.query, signingKey, logger) && Parse(logger)) {
        ReadVerdict(logger);
    }
}

std::string Response::MaskedText() const {
    return MaskJson(m_text);
}

void Response::ReadStatusLine() {
    const std::string line = m_headers.Find("STATUS").value_or(m_headers.Find("NULL").value_or(""));
    const auto words = Split(line, ' ');
    const auto code = words.size() >= 3 ? ParseInt(words[1]) : std::nullopt;
    if (!code) return;
    m_httpStatusCode = *code;
    m_httpStatusMessage = Join(std::span(words).subspan(2), " ");
}

bool Response::CheckSignature(const HttpQuery& request, std::string_view signingKey, const ILogger& logger) {
    const auto received = m_headers.Find(Manager::kSignatureHeader);
    if (!received) return Fail(fmt::format("Request doesn't contain header '{}'", Manager::kSignatureHeader), logger);

    const std::string requestSignature = request.headers.Find(Manager::kSignatureHeader).value_or("");
    const std::string expected = Manager::ComputeHash(std::string(signingKey) + requestSignature + m_text);
    if (SecretsEqual(*received, expected)) return true;
    Fail("Wrong check answer signature. May be HACK!", logger);
    logger.Log("Signatures: in='{}', computed='{}'", *received, expected);
    logger.Log("Response body: {}", MaskedText());
    return false;
}

bool Response::Parse(const ILogger& logger) {
    auto parsed = Json::Parse(m_text);
    if (!parsed || !parsed->IsObject()) return Fail("JSON parse result is NULL, text: " + MaskedText(), logger);
    m_data = std::move(*parsed);
    return m_data.Contains("status") || Fail("JSON result doesn't contain key 'status'", logger);
}

void Response::ReadVerdict(const ILogger& logger) {
    const auto status = Convert<std::int64_t>(Data()["status"]);
    if (!status) {
        m_serverError = Error::INTERNAL_SERVER_ERROR;
        logger.Error("Can't convert 'status' value to int64 value, error: {} is no number", Data()["status"].Dump());
        return;
    }
    m_status = *status;
    m_haveErrors = m_status == 0;
    if (m_haveErrors) {
        ReadRefusal(logger);
    } else if (logger.IsLogEnabled()) {
        logger.Log("Response body: {}", MaskedText());
    }
}

void Response::ReadRefusal(const ILogger& logger) {
    m_error = "JSON result 'status' equals to 0";
    if (const Json* error = Data().Find("error")) {
        const int code = Convert<int>(*error).value_or(static_cast<int>(Error::INTERNAL_SERVER_ERROR));
        m_serverError = static_cast<Http::Error>(code);
        m_error += fmt::format(", error: {} ({})", code, m_serverError);
    }
    if (m_serverError != Error::INTERNAL_SERVERMAINTENANCE) logger.Warning("{}", m_error);
}

bool Response::Fail(std::string error, const ILogger& logger) {
    m_error = std::move(error);
    m_serverError = Error::INTERNAL_SERVER_ERROR;
    logger.Warning("{}", m_error);
    return false;
}

}  // namespace Http
