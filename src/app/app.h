#pragma once

#include <memory>

#include "app/app_options.h"
#include "engine/scene/world.h"

namespace Backend {
class GameServer;
struct ServerSettings;
}  // namespace Backend

namespace Engine {
class RoomHost;
}

namespace Orv {

struct LaunchSettings;

/// One run of the game: the engine, the embedded peers and the game's services. A new one starts clean.
class App final {
public:
    /// Throws, with one line for the player, when the game cannot start.
    explicit App(AppOptions options);
    ~App();

    /// Runs frames until the player quits, no faster than the window shows them.
    void Run();
    void RunFrame() { m_world.RunFrame(); }

    Engine::World& GetWorld() { return m_world; }

    /// Null when the server is another process.
    Backend::GameServer* EmbeddedServer();
    /// The room service beside the embedded server, whose battles that server settles; null with the other.
    const std::shared_ptr<Engine::RoomHost>& EmbeddedRooms() const { return m_rooms; }

private:
    bool IsSimulated() const { return m_options.virtualDate || m_options.isHeadless; }
    void StartPlatform();
    void StartSound();
    /// Hands the platform's systems to every service that asks for them in `Inject`, with or without the game's services.
    void BindSystems();
    void StartHttp();
    std::shared_ptr<LaunchSettings> StartPeers();
    bool StartEmbeddedServer(const Backend::ServerSettings& settings, LaunchSettings& launch);
    void StartServices(std::shared_ptr<LaunchSettings> launch);

    AppOptions m_options;
    Engine::World m_world;
    std::shared_ptr<Engine::RoomHost> m_rooms;
};

}  // namespace Orv
