#pragma once

#include "game/contracts/social/social_platform.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press of one of the social buttons, as `Message::Button` carries it for them: the key, the network it is about, and
/// for the login button whether it logs in.
struct SocialButtonMessage {
    ButtonKey key = ButtonKey::None;
    SocialPlatform platform = SocialPlatform::Undefined;
    bool isOn = false;  ///< Logs in; false logs out.
};

}  // namespace Orv
