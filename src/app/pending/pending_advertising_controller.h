#pragma once

#include "game/contracts/social/i_advertising_controller.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingAdvertisingController final : public SenderBase, public SubscriberBase, public IAdvertisingController {};

}  // namespace Orv
