/*
 * Sets up an in-memory server with three players and sends it requests written as a path, a space
 * and a form. The constructor brings the players into a clan and a battle through the same
 * requests that clients send. Ask then speaks for the first player and keeps the token current
 * from one request to the next.
 */
#include "fuzz/targets/staged_server.h"

#include "engine/assets/checkout.h"
#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Fuzzing {

using namespace Backend;

namespace {

constexpr double kDate = 1'800'000'000;
constexpr auto kCommonFields =
    "id=1&playerId=2&clanId=1&unitId=1&tankId=1&coUnitId=10000&presetId=1&slot=11&status=2&module=Engine"
    "&nick=Ann&name=Larks&blocId=0&fee=10&message=Hello&room=country&lastMessageId=0&battleId=1";

}  // namespace

// The fixed clock and seed make each server start out the same. The order of the steps counts: the
// clan must exist before anyone applies to clan 1, and player 2 must have applied before being
// accepted.
StagedServer::StagedServer() : m_router({.clock = [] { return kDate; }, .seed = 1}) {
    for (TestClient* each : {&m_player, &m_member, &m_stranger}) {
        each->Edit([](Player& player) {
            for (const char* key : {"Experience", "ExperiencePoints", "Silver", "Gold"}) player.profile[key] = 200'000;
        });
    }
    Ask("/public/clan/found name=Owls");
    for (TestClient* each : {&m_member, &m_stranger}) each->Post("/clan/apply", {{"clanId", "1"}});
    m_member.Post("/chat/send", {{"room", "country"}, {"message", "Anybody here?"}});
    Ask("/clan/accept playerId=2");
    Ask(R"(/battle/start json={"room":{"name":"room-1"}})");
}

std::vector<std::string> StagedServer::Requests() {
    auto requests = Split(ReadWholeFile(CheckoutFolder() / "tests/fuzz/requests.txt").value(), '\n', EmptyPieces::Skip);
    for (const Route& route : Routes()) {
        // The space ends the path, so a line for a longer path that merely begins alike does not
        // count as this route's.
        const std::string start = fmt::format("{} ", route.path);
        if (std::ranges::none_of(requests, [&](const std::string& line) { return line.starts_with(start); }))
            requests.push_back(start + kCommonFields);
    }
    return requests;
}

std::string StagedServer::Ask(std::string_view request) {
    const std::string path(request.substr(0, request.find(' ')));
    // The minimum keeps substr in range where a request has no space: "/options/load" has 13
    // characters, so the start is 13 instead of 14 and the form begins empty.
    const std::string form = fmt::format("{}&device={}&token={}", request.substr(std::min(path.size() + 1, request.size())),
                                         m_player.device, m_player.token);
    // A page's form, where the path takes one; then a page; then a request of the game.
    if (const Reply page = m_router.Post(path, form, ""); page.contentType.starts_with("text/html")) return page.body;
    if (const Reply page = m_router.Get(path, form); page.status != 404) return page.body;

    const std::string body = m_router.Post(path, form, Sha512Hex(m_router.Settings().signingKey + form)).body;
    const Json answer = Json::Parse(body).value();
    // An answer without a token keeps the old one, and an answer that names a device leaves the
    // token alone.
    if (!answer.Contains("device")) m_player.token = answer["token"].AsString(m_player.token);
    return body;
}

Json StagedServer::OthersHoldings() {
    Json holdings = Json::Array();
    for (TestClient* each : {&m_member, &m_stranger}) {
        const Json profile = each->Stored().profile;
        for (const char* key : {"NickName", "Gold", "Silver", "Experience", "ExperiencePoints", "Zerez", "CoUnits", "Presets"})
            holdings.Push(profile[key]);
    }
    return holdings;
}

}  // namespace Fuzzing
