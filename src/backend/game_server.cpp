/*
 * Joins the HTTP host to the router: each visit goes to the router as a post or a get, and its
 * reply goes back as the answer.
 */
#include "backend/game_server.h"

#include "backend/server/router.h"

namespace Backend {
namespace {

constexpr char kSignatureHeader[] = "X-SIGNATURE";

HttpAnswer Serve(Router& router, const HttpVisit& visit) {
    // A post without the signature header reaches the router with an empty signature.
    Reply reply = visit.isPost
                      ? router.Post(visit.path, visit.body, visit.headers.Find(kSignatureHeader).value_or(""), visit.from)
                      : router.Get(visit.path, visit.query);
    HttpAnswer answer{.status = reply.status, .contentType = reply.contentType, .body = std::move(reply.body)};
    if (!reply.signature.empty()) answer.headers.Set(kSignatureHeader, reply.signature);
    return answer;
}

}  // namespace

// The router must exist before the host, which takes its address, port and both callbacks from it.
GameServer::GameServer(ServerSettings settings)
    : m_router(std::make_unique<Router>(std::move(settings))),
      m_host(m_router->Settings().listenAddress, m_router->Settings().port,
             [this](const HttpVisit& visit) { return Serve(*m_router, visit); },
             {.largestBody = [this](std::string_view path) { return m_router->LargestBody(path); }}) {}

GameServer::~GameServer() = default;

const std::string& GameServer::SigningKey() const {
    return m_router->Settings().signingKey;
}

}  // namespace Backend
