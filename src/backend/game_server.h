#pragma once

#include <memory>
#include <string>

#include "backend/server/server_settings.h"
#include "engine/http/http_host.h"

namespace Backend {

class Router;

/// The game server on its HTTP port. It serves from its own threads for as long as it exists.
class GameServer {
public:
    /// Throws `std::runtime_error` when the port, the database or the content cannot be had.
    explicit GameServer(ServerSettings settings);
    ~GameServer();

    /// The base address, without a closing "/".
    const std::string& Url() const { return m_host.Url(); }
    const std::string& SigningKey() const;
    Router& Requests() { return *m_router; }
    /// Serves no more and joins its threads, before its end comes.
    void Stop() { m_host.Stop(); }

private:
    std::unique_ptr<Router> m_router;
    Engine::HttpHost m_host;
};

}  // namespace Backend
