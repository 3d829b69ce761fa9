/*
 * Keeps a test player's credentials in step with a router that runs in memory. The constructor
 * opens a session, Post sends the current device and token and takes over those that the answer
 * brings, and Refusal builds on Post. Stored and Edit go round the signing through Run, and find
 * the player by the same token.
 */
#include "support/backend_fixture.h"

#include "engine/core/crypto.h"

namespace Backend {

TestClient::TestClient(Router& router) : m_router(router) {
    device = m_router.Run("", "", [this](Call& call) { token = call.OpenSession(); })["device"].AsString();
}

Json TestClient::Post(const std::string& path, FormFields fields) {
    fields.insert(fields.end(), {{"application", "test"}, {"device", device}, {"token", token}});
    const std::string body = EncodeForm(fields);
    const std::string& key = m_router.Settings().signingKey;
    const std::string signature = Sha512Hex(key + body);
    const Reply reply = m_router.Post(path, body, signature, address);
    // The answer's signature takes in the request's, so an answer made for another post does not
    // match.
    EXPECT_EQ(reply.signature, Sha512Hex(key + signature + reply.body)) << path;

    const Json answer = Json::Parse(reply.body).value();
    device = answer["device"].AsString(device);
    token = answer["token"].AsString(token);
    return answer;
}

std::optional<Error> TestClient::Refusal(const std::string& path, FormFields fields) {
    const Json answer = Post(path, std::move(fields));
    // Only status 0 counts as a refusal.
    if (answer["status"].AsInt() != 0) return std::nullopt;
    return static_cast<Error>(answer["error"].AsInt());
}

Player TestClient::Stored() {
    Player copy;
    Edit([&](Player& player) { copy = player; });
    return copy;
}

void TestClient::Edit(const std::function<void(Player&)>& change) {
    const Json answer = m_router.Run("", EncodeForm({{"token", token}}), [&](Call& call) { change(call.Me()); });
    EXPECT_EQ(answer["status"].AsInt(), 1);
}

}  // namespace Backend
