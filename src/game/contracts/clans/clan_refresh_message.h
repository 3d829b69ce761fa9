#pragma once

#include <memory>

#include "game/contracts/clans/clan.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// News that the clans changed, as `Message::ClanRefresh` and `KelEvent::ClanRefresh` carry it: the clan whose card to show,
/// none when only the lists changed.
struct ClanRefreshMessage {
    std::shared_ptr<Clan> clan;
};

}  // namespace Orv
