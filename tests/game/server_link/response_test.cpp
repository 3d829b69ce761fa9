/*
 * Builds finished HTTP exchanges by hand and checks what a response makes of them: whether the
 * answer is signed for this request, and whether its JSON body reports success. Signed makes an
 * exchange that passes the signature check and Read wraps it with the same key, so a test can
 * change one header or the body and see the effect of that alone. The last two tests cover the
 * response's neighbours: field parsers fed by the threaded decoder, and the masking of
 * credentials.
 */
#include "game/server_link/http/response.h"

#include "game/foundation/logging/logs_manager.h"
#include "game/server_link/http/credentials.h"
#include "game/server_link/http/manager.h"
#include "game/server_link/http/response_parser.h"
#include "game/server_link/http/threaded_json_decoder.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

using Http::Error;

class ResponseTest : public Testing::WorldTest {
protected:
    // The hash covers the key, the request's signature and the body in that order, so "key" must
    // match the one that Read passes. The answer's header is in lower case here, which works
    // because headers are found whatever their case.
    static HttpExchange Signed(const std::string& body) {
        return {.query = {.headers = {{"X-SIGNATURE", "asked"}}},
                .isDone = true,
                .headers = {{"STATUS", "HTTP/1.1 200 OK"}, {"x-signature", Http::Manager::ComputeHash("keyasked" + body)}},
                .body = body};
    }

    Http::Response Read(const HttpExchange& exchange) const { return {exchange, "key", m_logger}; }

private:
    ChannelOptions m_channel{"http", Logger::LogLevel::Disable, {}};
    ChannelLogger m_logger{m_channel};
};

TEST_F(ResponseTest, ReadsTheServersVerdict) {
    const std::string refused = "JSON result 'status' equals to 0";
    // The columns are the body, then the expected HaveErrors, ServerError and Error. A status of
    // zero is a refusal, while -5 and the text "1" pass. A refusal without a code keeps NO_ERROR,
    // so success must be judged by HaveErrors and not by the code.
    const std::tuple<std::string, bool, Error, std::string> cases[] = {
        {R"({"status": 1})", false, Error::NO_ERROR, ""},
        {R"({"status": -5})", false, Error::NO_ERROR, ""},
        {R"({"status": "1"})", false, Error::NO_ERROR, ""},
        {R"({"status": "yes"})", true, Error::INTERNAL_SERVER_ERROR, ""},
        {R"({"status": 0})", true, Error::NO_ERROR, refused},
        {R"({"status": 0, "error": 3000})", true, Error::SHOP_NOT_ENOUGH_MONEY,
         refused + ", error: 3000 (SHOP_NOT_ENOUGH_MONEY)"},
        {R"({"status": 0, "error": 77})", true, Error{77}, refused + ", error: 77 (77)"},
        {R"({"status": 0, "error": []})", true, Error::INTERNAL_SERVER_ERROR, refused + ", error: 1002 (INTERNAL_SERVER_ERROR)"},
        {"{}", true, Error::INTERNAL_SERVER_ERROR, "JSON result doesn't contain key 'status'"},
        {"[1]", true, Error::INTERNAL_SERVER_ERROR, "JSON parse result is NULL, text: [1]"},
        {R"({"token": "ab\"c)", true, Error::INTERNAL_SERVER_ERROR, R"(JSON parse result is NULL, text: {"token": "***")"},
    };
    for (const auto& [body, fails, code, text] : cases) {
        const auto response = Read(Signed(body));
        EXPECT_EQ(std::tuple(response.HaveErrors(), response.ServerError(), response.Error()), std::tuple(fails, code, text))
            << body;
        EXPECT_FALSE(response.IsNetworkError()) << body;
    }
}

TEST_F(ResponseTest, DoesNotReadAnAnswerThatIsNotSignedForThisTry) {
    HttpExchange exchange = Signed(R"({"status": 1})");
    // The answer's hash was made over "asked", so the same answer no longer fits once the request
    // carries another signature.
    exchange.query.headers.Set("X-SIGNATURE", "an earlier try");
    EXPECT_EQ(Read(exchange).Error(), "Wrong check answer signature. May be HACK!");
    EXPECT_TRUE(Read(exchange).Data().IsNull());

    exchange.headers = {{"STATUS", "HTTP/1.1 200 OK"}};
    EXPECT_EQ(Read(exchange).Error(), "Request doesn't contain header 'X-SIGNATURE'");
    EXPECT_EQ(Read(exchange).ServerError(), Error::INTERNAL_SERVER_ERROR);
}

TEST_F(ResponseTest, TheStatusLineIsReportedAndDecidesNothing) {
    HttpExchange exchange = Signed(R"({"status": 1})");
    // The status line is outside the hash, so it can change without signing again; a code that is
    // no number gives 0 and an empty message.
    for (const auto& [line, code] : {std::pair("HTTP/1.1 502 Bad Gateway", 502), {"HTTP/1.1 abc OK", 0}, {"", 0}}) {
        exchange.headers.Set("STATUS", line);
        EXPECT_EQ(Read(exchange).HttpStatusCode(), code);
        EXPECT_EQ(Read(exchange).HttpStatusMessage(), code ? "Bad Gateway" : "");
        EXPECT_FALSE(Read(exchange).HaveErrors());
    }
}

TEST_F(ResponseTest, ParsersGiveValuesByGroupAndDecodeOffTheGameThread) {
    ResponseParser parser;
    parser.listObjectFields = {"missing"};
    parser.intFields = {"a/b"};
    Json decoded;
    Http::ThreadedJsonDecoder::Decode(R"({"a": {"b": 7}})", [&](const Json& data, const std::string&) { decoded = data; });
    while (decoded.IsNull()) RunFrames(1);
    // Integers come before list objects although the list field was set first, and a missing list
    // gives an empty array.
    EXPECT_EQ(parser.Parse(JsonPrefs(decoded)).Values(), (ValueList{7, Json::Array()}));
}

TEST(Credentials, AreMaskedWhereverTheyStand) {
    EXPECT_EQ(Http::MaskJson(R"({"a":{"password" : 12},"note":"token","token":"x"})"),
              R"({"a":{"password" : "***"},"note":"token","token":"***"})");
    EXPECT_EQ(Http::MaskAddress("http://h/p?page=2&token=abc"), "http://h/p?page=2&token=***");
}

}  // namespace
}  // namespace Orv
