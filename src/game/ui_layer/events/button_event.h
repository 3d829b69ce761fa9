#pragma once

#include "game/contracts/social/social_platform.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A key that the screens answer, as `KelEvent::Button` and `KelEvent::Input` carry it; a social login names its platform.
struct ButtonEvent {
    ButtonKey key{};
    SocialPlatform platform{};
};

}  // namespace Orv
