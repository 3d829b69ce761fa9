#pragma once

#include <mutex>

#include "engine/http/http_host.h"
#include "game/foundation/events/event_id.h"
#include "game/server_link/http/manager.h"
#include "support/bus_recorder.h"
#include "support/game_fixture.h"

namespace Testing {

/// Answers every post with the same body, signed as the game server would, and keeps the forms.
class ScriptedServer {
public:
    explicit ScriptedServer(std::string signingKey);

    void Answer(std::string body);
    std::vector<Engine::FormFields> Forms() const;
    const std::string& Url() const { return m_host.Url(); }

private:
    mutable std::mutex m_mutex;
    std::string m_body = R"({"status": 1})";
    std::vector<Engine::FormFields> m_forms;
    Engine::HttpHost m_host;
};

/// The game with its start-up held back before the options are asked for, so that only the test talks to the server.
class LinkTest : public GameTest {
protected:
    /// Starts the game, with no scene.
    void Launch();
    /// Starts it and waits for a server to be approved.
    void Connect();
    /// From now on requests go to a server that the test scripts.
    ScriptedServer& UseScriptedServer();
    /// Keeps an event from all the game's handlers.
    void Silence(Orv::EventId id);

    /// Sends a request with so many tries, and waits for its end.
    Http::Response Post(const std::string& path, int tries = 1);
    /// Sends a `DataRequest` and gives its `DataResponse`.
    Orv::Parameters Ask(const Orv::Parameters& request);
    /// Puts a file over the game's data, from the next start on.
    void Write(const std::string& dataPath, std::string_view content);

    BusRecorder heard;

private:
    TemporaryFolder m_overlay;
    std::optional<ScriptedServer> m_server;
};

}  // namespace Testing
