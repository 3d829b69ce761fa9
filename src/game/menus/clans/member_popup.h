#pragma once

#include "game/contracts/clans/clan_member.h"

namespace Orv {

class IFriendsManager;

/// Opens the player popup on a clan member's row, with Info and Friend; nothing for the player's own row.
void OpenMemberPopup(const ClanMember& member, int playerId, IFriendsManager* friends);

}  // namespace Orv
