#pragma once

#include <string>

#include "engine/rooms/room_listener.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IMainData;

/// Follows the lobby while the player is in the hangar. What it has learnt belongs to the running world, so that the battle
/// scene still finds it.
class RoomInfoManager final : public Component, public RoomListener {
public:
    static constexpr float MAP_SELECT_TIMEOUT = 40;  ///< Seconds.

    /// By name.
    static OrderedMap<std::string, RoomInfo>& AllRooms();
    /// The name of the room that the search has chosen for each map id, in the current game mode.
    static OrderedMap<int, std::string>& SelectedRooms();
    static void ForgetRooms();
    /// Takes in what the lobby tells of its rooms.
    static void Note(std::span<const RoomInfo> rooms);

    void Inject(Container& services) override;

private:
    void OnCreated() override;
    void OnJoinedLobby() override;
    void OnRoomListChanged(std::span<const RoomInfo> rooms) override;
    void OnMapSelectionAppeared(bool isShown);
    void CheckSelectedUnit();

    IMainData* m_mainData = nullptr;
    RoutineHandle m_mapSelectionTimer;
};

}  // namespace Orv
