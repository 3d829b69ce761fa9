#pragma once

#include "game/contracts/hangar/type_external_platform.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A request to log in with the device's own platform, as `Message::PlatformLogin` carries it.
struct PlatformLoginMessage {
    TypeExternalPlatform platform = TypeExternalPlatform::Undefined;
};

}  // namespace Orv
