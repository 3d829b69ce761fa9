#pragma once

#include <optional>

#include "game/contracts/clans/clan_action.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// Something done in the clan's windows, as `Message::ClanAction` and `KelEvent::ClanAction` carry it.
struct ClanActionMessage {
    ClanAction action = ClanAction::Leave;
    std::optional<int> value;  ///< The tab, the fee or the item that the action is about, where it is about one.
};

}  // namespace Orv
