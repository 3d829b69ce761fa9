#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// Where the player popup was opened from.
ENUM(PopupType, None, Chat, Other);

}  // namespace Orv
