#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// Where the player asks to sign in or register.
ENUM(TypeExternalPlatform, Undefined = 0, Android, IOS, UWP, Facebook, Vkontakte, Odnoklassniki, Mail, AllPlatforms);

}  // namespace Orv
