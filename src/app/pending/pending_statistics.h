#pragma once

#include "game/contracts/battle/i_statistics.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingStatistics final : public SenderBase, public SubscriberBase, public IStatistics {
public:
    float GetStatByParameter(StatisticParameter parameter) const override { return {}; }
};

}  // namespace Orv
