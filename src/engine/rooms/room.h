#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/rooms/room_types.h"

namespace Engine {

/// Named values of a room or a player. Keys are compared as bytes.
using RoomProperties = ValueMap;

/// One client in a room.
struct RoomPlayer {
    int actor = kNoActor;
    std::string nickname;
    RoomProperties properties;
};

/// A room as seen from inside, or from the lobby, which shows only its listed properties.
struct RoomInfo {
    std::string name;
    bool isOpen = true;
    bool isVisible = true;
    bool isRemoved = false;  ///< In a lobby update: the room has left the list.
    int playerCount = 0;
    int maxPlayers = 0;  ///< 0 for no limit.
    RoomProperties properties;

    /// The property; null when the room has none of that key.
    Value Property(std::string_view key) const { return properties.ValueOr(key, {}); }
    std::string ToString() const;
};

/// What a new room is made with.
struct RoomOptions {
    bool isOpen = true;
    bool isVisible = true;
    int maxPlayers = 0;
    RoomProperties properties;
    std::vector<std::string> listedKeys;  ///< The properties that the lobby shows.
    std::vector<std::string> memberKeys;  ///< The properties that players other than the master may write.
};

/// A place where the service runs.
struct Region {
    std::string code;
    int ping = -1;  ///< Milliseconds; -1 until a ping pass has finished.
};

/// An event that a player has raised.
struct RoomEvent {
    int sender = kNoActor;
    std::uint8_t code = 0;
    Value content;
};

/// Whom an event reaches and how long it is kept.
struct EventOptions {
    Receivers receivers = Receivers::Others;
    Caching caching = Caching::None;
    std::vector<int> actors = {};  ///< For `Receivers::Listed`.
    int cacheKey = 0;              ///< Names cached events so that they can be dropped together.
    bool isReliable = true;
};

}  // namespace Engine
