#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/contracts/clans/clan.h"
#include "game/contracts/clans/clans.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What the invitation to a clan is set up with, after the window in the clan controller's layout request: the notice's
/// id, the inviting clan and 1 when it may be put off.
struct WndInvitationSetup {
    std::string noticeId;
    std::shared_ptr<Clan> clan;
    int mayPostpone = 0;
};

/// What the clan award window is set up with, after the window in the clan controller's layout request: the notice's id
/// and the award.
struct WndClanAwardSetup {
    std::string noticeId;
    std::optional<ClanAward> award;
};

}  // namespace Orv
