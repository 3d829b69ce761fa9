#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The verb of `StoreAction` and of `StoreCallBack`.
ENUM(StoreActionType, Buy, Sell, BuyFail, SuccessBuy, SuccessSell, Examine, ExamineFail, SuccessExamine, Unlock, SuccessUnlock,
     Install, Boost, SuccessBoost, Uninstall, PresetAdd, PresetUpdate, PresetRemove, PresetSetStatus, PresetApply, PresetList,
     PresetCreate);

/// What a store action is about.
ENUM(StoreItemType, Vehicle, Consumable, Module, CoUnit, Preset);

}  // namespace Orv
