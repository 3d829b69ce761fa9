#pragma once

#include "game/contracts/realtime/i_match_maker.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class ServerClock;

struct ServerOptions;

class ILogger;
class IMainData;
class IProfile;
class ISceneManager;
class IUI;
struct RoomWish;

/// Searches the lobby while the matchmaking window is open, and then asks for the map of the room that it has found.
class MatchMaker final : public MonoSenderBase, public IMatchMaker {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    const std::string& PreviousRoom() const override { return m_previousRoom; }
    void SetPreviousRoom(std::string name) override { m_previousRoom = std::move(name); }
    std::string SelectRoom(int mapId, bool createIfNeeded, int group) override;
    bool CreateRoom(int mapId, int selectedGroup) override;
    bool CanJoin(const std::string& roomName) const override;
    const MatchmakerRule::BotChances& BotBehaviourChances() const override { return m_botChances; }

private:
    void OnFirstFrame() override;

    Routine ReportProgress();
    Routine Search();
    /// Remembers the room that it finds.
    std::optional<int> FindSuitableMap();
    int MapByClock() const;
    int GetMatchmakingGroup(int vehicleGroup);
    RoomWish WishFor(int group) const;

    float m_updateTime = 5;                ///< Seconds between reports of progress.
    float m_maximumStartTime = 15;         ///< Seconds of searching.
    float m_ignoreRoomsWithLifeTime = 10;  ///< Seconds; the map could not load before such a room closes.
    bool m_debug = false;
    int m_average = 0;

    IMainData* m_mainData = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IProfile* m_profile = nullptr;
    IUI* m_ui = nullptr;
    ILogger* m_logger = nullptr;

    std::string m_previousRoom;
    MatchmakerRule::BotChances m_botChances;
    const ServerOptions* m_serverOptions = nullptr;
    const ServerClock* m_serverClock = nullptr;
};

}  // namespace Orv
