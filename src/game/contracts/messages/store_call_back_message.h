#pragma once

#include <optional>
#include <vector>

#include "game/contracts/economy/store_action.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/universal_params.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

enum class DataKey : int;
enum class DataType : int;

/// What came of a store's action; the bus carries it as `Message::StoreCallBack`, each with only the values that its item
/// type needs.
struct StoreCallBackMessage {
    /// None where the store refused a unit's purchase for want of money, which names the request instead; a reader takes
    /// an absent verb for `Buy`.
    std::optional<StoreActionType> action;
    StoreItemType itemType = StoreItemType::Vehicle;
    std::optional<int> unitId;                          ///< The unit whose item it was; left out for a consumable.
    std::optional<std::vector<UniversalParams>> lines;  ///< The consumables bought, each with its count.
    std::optional<ModuleType> module;                   ///< The module bought or boosted.
    std::optional<bool> isSold;                         ///< Set when a unit's sale is done.
    std::optional<DataType> refusedSide;                ///< Who would have answered the refused request.
    std::optional<DataKey> refusedRequest;              ///< The request that the store refused for want of money.
};

}  // namespace Orv
