#include "game/realtime/matchmaking/room_info_manager.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/foundation/events/dispatcher.h"
#include "game/server_link/assets/map_selection_appeared.h"

namespace Orv {
namespace {

/// What is known of the lobby's rooms. The world keeps it: it is no object, so no container can hand it over.
struct RoomRegistry {
    OrderedMap<std::string, RoomInfo> all;
    OrderedMap<GameMode, OrderedMap<int, std::string>> selected;
};

RoomRegistry& Registry() {
    // The rooms are the running world's, read by static helpers of the matchmaking.
    return System<RoomRegistry>();
}

}  // namespace

OrderedMap<std::string, RoomInfo>& RoomInfoManager::AllRooms() {
    return Registry().all;
}

OrderedMap<int, std::string>& RoomInfoManager::SelectedRooms() {
    return Registry().selected[IGameData::Mode()];
}

void RoomInfoManager::ForgetRooms() {
    SelectedRooms().clear();
    AllRooms().clear();
}

void RoomInfoManager::Inject(Container& services) {
    services.Fill(m_mainData);
}

void RoomInfoManager::OnCreated() {
    ForgetRooms();
    Rooms().AddListener(*this);
    Dispatcher::Subscribe(EventId::MapSelectionAppeared, *this,
                          [this](const MapSelectionAppeared& selection) { OnMapSelectionAppeared(selection.isShown); });
    Dispatcher::Subscribe(EventId::GameModeChanged, *this, &RoomInfoManager::CheckSelectedUnit);
}

void RoomInfoManager::OnJoinedLobby() {
    // The full list that follows does not name the rooms that have gone since the last connection.
    AllRooms().clear();
}

void RoomInfoManager::Note(std::span<const RoomInfo> rooms) {
    for (const RoomInfo& room : rooms) {
        if (room.isRemoved) {
            AllRooms().Erase(room.name);
        } else {
            AllRooms().Set(room.name, room);
        }
    }
}

void RoomInfoManager::OnRoomListChanged(std::span<const RoomInfo> rooms) {
    Note(rooms);
    CheckSelectedUnit();
}

void RoomInfoManager::OnMapSelectionAppeared(bool isShown) {
    Log::Info("[RoomInfoManager] OnMapSelectionAppeared {}", Value(isShown));
    m_mapSelectionTimer.Stop();
    if (!isShown) return;
    ForgetRooms();
    m_mapSelectionTimer = After(*this, MAP_SELECT_TIMEOUT, ForgetRooms);
}

void RoomInfoManager::CheckSelectedUnit() {
    if (!m_mainData->SelectedHangarUnit()) Log::Error("{} RefreshInfo False -- unit is NULL!", Owner().Name());
}

}  // namespace Orv
