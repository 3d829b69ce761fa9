#pragma once

#include <vector>

#include "game/contracts/clans/clan_member.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The players who ask to join the clan, as `Message::ClanMemberOffer` carries them to the chat window.
struct ClanMemberOfferMessage {
    std::vector<ClanMember> members;
};

}  // namespace Orv
