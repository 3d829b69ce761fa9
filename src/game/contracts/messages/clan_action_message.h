#pragma once

#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/profile/money.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What a clan screen asks of the clan's controller and the profile; the bus carries it as `Message::ClanAction` [action,
/// int, float, bool, ids, prices, notices], each action with only the values that it needs.
struct ClanActionMessage {
    ClanAction action = ClanAction::Leave;
    std::optional<int> number;                         ///< The player, clan, tab or clan item that the action is about.
    std::optional<float> fee;                          ///< A fee's new share, in percent of what a member earns.
    std::optional<bool> isBonus;                       ///< For an upgrade: a clan bonus, else a clan supply.
    std::optional<std::vector<int>> playerIds;         ///< The members to exclude.
    std::optional<std::vector<CurrencyValue>> prices;  ///< What a member gives to the coffers.
    std::optional<Json> notices;                       ///< The server's clan notices to show, as it sent them.
};

}  // namespace Orv
