/*
 * Matches listed rooms against a wish and sets out the properties of a new room. The two halves
 * depend on each other: the lobby shows only the listed keys, so whatever Fits and CountClanmates
 * read has to be among them.
 */
#include "game/realtime/matchmaking/room_choice.h"

#include <algorithm>

#include "engine/rooms/value_codec.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/realtime/room_keys.h"

namespace Orv {

using namespace RoomKey;

bool RoomWish::Fits(const RoomInfo& room) const {
    if (room.name == previousRoom || !room.isOpen || room.playerCount >= room.maxPlayers) return false;
    if (room.Property(kLevel) != Value(group) || room.Property(kGameMode) != Value(static_cast<int>(mode))) return false;
    const Value map = room.Property(kMap);
    if (!map.Is<int>() || (mapId && map.Get<int>() != *mapId)) return false;
    // With 10 seconds asked, a close time of 10 fails and 11 passes. A new room starts at 0, so a
    // timed search skips it until its master has published a time.
    return !outlives ||
           (static_cast<float>(room.Property(kCloseTime).Get<int>()) > *outlives && room.properties.Contains(kClans));
}

int RoomWish::CountClanmates(const RoomInfo& room) const {
    // Without a clan the count is 0, so the clan limit does not apply.
    return clanId > 0 ? static_cast<int>(std::ranges::count(room.Property(kClans).Get<std::vector<int>>(), clanId)) : 0;
}

const RoomInfo* RoomWish::ClanStrategy(std::span<const RoomInfo> rooms) const {
    const RoomInfo* first = nullptr;
    for (const RoomInfo& room : rooms) {
        if (!Fits(room) || !IsRoomSuitable(room)) continue;
        // Clanmate counts of 0, 2 and 1 lead to the third room: the first is kept in reserve, the
        // second is full for this clan.
        if (CountClanmates(room) > 0) return &room;
        if (!first) first = &room;
    }
    return first;
}

RoomOptions BattleRoomOptions(int mapId, int group) {
    const Value noNumbers = std::vector<int>();
    const Value noBots = Box(IntMap());
    return {
        .isOpen = false,
        .maxPlayers = IGameData::Options().maxPlayers,
        .properties = {{kLevel, group},
                       {kMap, mapId},
                       {kGameMode, static_cast<int>(IGameData::Mode())},
                       {kRealPlayers, 0},
                       {kBotCount, 0},
                       {kCloseTime, 0},
                       {kClans, noNumbers},
                       {kEntityId, 1},
                       {kLastMaster, kNoActor},
                       {kPreviousMaster, kNoActor},
                       {kBotSelectedUnits, noBots},
                       {kBotUsedUnitCounts, noBots},
                       {kBotUsedUnits, noNumbers},
                       {kBotConsumableCounts, noBots},
                       {kBotConsumables, noNumbers}},
        .listedKeys = {kLevel, kMap, kGameMode, kRealPlayers, kBotCount, kCloseTime, kClans},
        // Each player adds its clan on entering.
        .memberKeys = {kClans},
    };
}

}  // namespace Orv
