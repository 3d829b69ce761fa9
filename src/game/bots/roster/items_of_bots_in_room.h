#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/contracts/realtime/room_keys.h"

/// Keeps the bots' choices in the room's properties, so that a new master can carry on. Outside a room nothing is written.
namespace Orv::ItemsOfBotsInRoom {

/// Two properties that hold a list for each bot: the lists one after another, and their lengths in the same order.
struct Runs {
    std::string_view counterKey;
    std::string_view listKey;
};

inline constexpr Runs kUsedUnits{RoomKey::kBotUsedUnitCounts, RoomKey::kBotUsedUnits};
inline constexpr Runs kConsumables{RoomKey::kBotConsumableCounts, RoomKey::kBotConsumables};

void Save(int botId, int itemId, std::string_view key);
std::optional<int> Get(int botId, std::string_view key);

/// Appends to the bot's run.
void Save(int botId, const std::vector<int>& items, Runs runs);
void Clear(int botId, Runs runs);
/// None for an unknown bot, and for an empty run at the very end.
std::optional<std::vector<int>> Get(int botId, Runs runs);

}  // namespace Orv::ItemsOfBotsInRoom
