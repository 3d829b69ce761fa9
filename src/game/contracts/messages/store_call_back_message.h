#pragma once

#include <optional>
#include <vector>

#include "game/contracts/economy/store_action.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/universal_params.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What came of a store's action; the bus carries it as `Message::StoreCallBack` [action, item type, unit id, lines, module],
/// each with only the values that its item type needs.
struct StoreCallBackMessage {
    StoreActionType action = StoreActionType::Buy;
    StoreItemType itemType = StoreItemType::Vehicle;
    std::optional<int> unitId;                          ///< The unit whose item it was; left out for a consumable.
    std::optional<std::vector<UniversalParams>> lines;  ///< The consumables bought, each with its count.
    std::optional<ModuleType> module;                   ///< The module bought or boosted.
};

}  // namespace Orv
