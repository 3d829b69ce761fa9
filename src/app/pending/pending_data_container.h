/*
 * Answers lookups without any data behind them and leaves the objects passed to it unchanged.
 */
#pragma once

#include "app/pending/nothing.h"
#include "game/contracts/game_data/buff_data.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/unit.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingDataContainer final : public SenderBase, public SubscriberBase, public IDataContainer {
public:
    // Null for each id, so callers must test the result before using it.
    const VehicleUpgrades* GetModulesByUnitID(int) const override { return nullptr; }
    const UnitModulesInfo& Modules() const override { return Nothing<UnitModulesInfo>(); }
    // The id plays no part: GetBuff(1) and GetBuff(2) refer to the same writable object, so a
    // change made under one id is seen under the other.
    BuffData& GetBuff(int) const override { return Nothing<BuffData>(); }
    void ApplyUnit(UnitHangar&) override {}
    void ApplyConsumable(IConsumableEntity&) override {}
};

}  // namespace Orv
