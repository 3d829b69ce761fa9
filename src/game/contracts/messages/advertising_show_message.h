#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that plays an ad for one of the rewards on offer, as `Message::AdvertisingShow` carries it beside the reward
/// itself, which its reader does not ask for.
struct AdvertisingShowMessage {
    int row = 0;  ///< The reward's row in the offer.
};

}  // namespace Orv
