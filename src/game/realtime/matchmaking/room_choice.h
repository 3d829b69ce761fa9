#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/rooms/room.h"
#include "game/contracts/game_data/server_options.h"

namespace Orv {

/// What a player asks of a room.
struct RoomWish {
    /// A room takes no more than this many of one clan.
    static constexpr int clanPlayersMaxCount = 2;

    /// It is open, has a free place and is of the kind wished for. Clans are not looked at.
    bool Fits(const RoomInfo& room) const;
    /// The clan rule.
    bool IsRoomSuitable(const RoomInfo& room) const { return CountClanmates(room) < clanPlayersMaxCount; }
    /// Of the rooms that fit and suit: the first with a clanmate in it, or else the first. Null when there is none.
    const RoomInfo* ClanStrategy(std::span<const RoomInfo> rooms) const;
    int CountClanmates(const RoomInfo& room) const;

    int group = 0;
    GameMode mode = GameMode::Team;
    std::optional<int> mapId;
    std::optional<float> outlives;  ///< The room must stay open for more than these seconds.
    std::string previousRoom;
    int clanId = 0;  ///< 0 or less for none.
};

/// What a battle room is created with. It stays closed until the game server has accepted the battle.
RoomOptions BattleRoomOptions(int mapId, int group);

}  // namespace Orv
