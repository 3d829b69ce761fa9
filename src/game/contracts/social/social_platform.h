#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// Where a player has signed in.
ENUM(SocialPlatform, Undefined = 0, Facebook = 1, Vkontakte = 2, Mail = 4, Apple = 5, Discord = 6, Telegram = 7);

}  // namespace Orv
