#pragma once

#include <span>

#include "engine/core/enum.h"
#include "engine/core/object.h"
#include "engine/rooms/room.h"

namespace Engine {

/// Why a connection ended.
ENUM(DisconnectCause, HostUnreachable = 1, ConnectionTimeout = 2, ClosedByHost = 3, Exception = 4, Requested = 5);

/// Hears what happens to a `RoomClient`, from the frame loop.
class RoomListener : public virtual Object {
public:
    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause) {}
    /// The name server has filled `RoomClient::Regions()`.
    virtual void OnRegionsListed() {}

    virtual void OnJoinedLobby() {}
    /// First the whole list, later only the rooms that changed.
    virtual void OnRoomListChanged(std::span<const RoomInfo>) {}

    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(EntryRefusal) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(EntryRefusal) {}
    virtual void OnLeftRoom() {}

    virtual void OnPlayerJoined(const RoomPlayer&) {}
    virtual void OnPlayerLeft(const RoomPlayer&) {}
    virtual void OnMasterSwitched(const RoomPlayer&) {}
    virtual void OnRoomEvent(const RoomEvent&) {}
};

}  // namespace Engine
