#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A tutorial of the clan window that the player went through, as `Message::ClanTutorialComplete` tells the profile.
struct ClanTutorialCompleteMessage {
    int tab = 0;  ///< The clan window's tab whose tutorial it was.
};

}  // namespace Orv
