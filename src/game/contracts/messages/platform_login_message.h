#pragma once

#include <string>

#include "game/contracts/hangar/type_external_platform.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A sign-in through one of the platforms; the bus carries it as `Message::PlatformLogin` [platform, e-mail, password], and
/// a sign-up by e-mail as `Message::PlatformRegister` in the same order. A platform that signs in by itself sends no more.
struct PlatformLoginMessage {
    TypeExternalPlatform platform{};
    std::string email;
    std::string password;
};

}  // namespace Orv
