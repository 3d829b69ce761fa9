#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The first item of a `UniversalAnalyticEvent`. The name is that of the event in the analytics service.
ENUM(AppmetricaEvent, Tutorial, Buy, Research, Sell, Boost, BoostReq, SellVehReq, ConsumableAutoBuy, ConsumableUse,
     WinRateForCar);

}  // namespace Orv
