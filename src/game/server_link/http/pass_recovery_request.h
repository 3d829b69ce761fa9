#pragma once

#include <string>

#include "game/contracts/hangar/type_external_platform.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A player's request for a new password: the e-mail form sends it with `KelEvent::RequestPassRecoveryFromEmail`, and the
/// e-mail service reads it as `Message::RequestPassRecoveryFromEmail` [the platform, the account's e-mail address].
struct PassRecoveryRequest {
    TypeExternalPlatform platform{};
    std::string email;
};

}  // namespace Orv
