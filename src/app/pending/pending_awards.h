#pragma once

#include "game/contracts/battle/i_awards.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingAwards final : public SenderBase, public SubscriberBase, public IAwards {};

}  // namespace Orv
