#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// What a player can do on a social network for a reward, in the server's words.
ENUM(SocialAction, bookmarked, joined, shared, invited, activated, getSocialReward);

}  // namespace Orv
