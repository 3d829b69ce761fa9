#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// What the player does about another player or a notification.
ENUM(PlayerActionRequest, None, AddFriend, RemoveFriend, Ban, BlackList, Stat, JoinClan, RateGame, OurGame, InviteToClan,
     RemoveFromClan, JoinClanRequest, OpenClans, PostponeClan, RefuseClan, AcceptClan, ClanAwardReceive);

}  // namespace Orv
