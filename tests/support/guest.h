#pragma once

#include "engine/rooms/room_client.h"
#include "engine/rooms/stream.h"
#include "game/contracts/battle/player_data.h"
#include "game/foundation/events/dispatcher.h"

namespace Engine {
class Scene;
}  // namespace Engine

namespace Testing {

/// Another player's client as the room sees it. It takes the team that it is given and spawns when it is told to; all else is up
/// to the test.
class Guest final : public Engine::RoomListener, public Engine::StreamObserver {
public:
    /// Starts to connect.
    explicit Guest(Engine::LinkOpener links);
    ~Guest() override;

    int ID() const { return m_id; }
    /// Creates its player object.
    void Appear(int maxRespawns = 1);
    void Choose(int unit);
    /// `playerId` is whose unit it claims to spawn.
    void Spawn(int playerId);
    /// To the others.
    void Send(Orv::EventId id, const Orv::EventInfo& info = Orv::EventInfo_SimpleEvent());
    int TimesHeard(Orv::EventId id) const { return static_cast<int>(std::ranges::count(m_heard, id)); }

    Engine::RoomClient client;
    int team = -1;
    int spawnPoint = -1;
    int unitId = 0;
    int damage = 0;

private:
    void OnJoinedRoom() override { m_id = client.LocalActor(); }
    void OnRoomEvent(const Engine::RoomEvent& event) override;
    void OnWriteStream(Engine::ValueList& stream) override { stream = {1, unitId, team, spawnPoint, 0, 0, damage}; }
    void OnReadStream(Engine::StreamReader&) override {}

    Engine::Scene& m_scene;
    int m_id = Engine::kNoActor;
    std::vector<Orv::EventId> m_heard;
    bool m_hasSpawned = false;  ///< Its own unit, before the start.
};

}  // namespace Testing
