#pragma once

#include "game/contracts/combat/i_use_consumable.h"

namespace Orv {

/// Places nothing, until mines, grenades and drones are written.
class PendingUseConsumable final : public IUseConsumable {
public:
    void Use(int) override {}
};

}  // namespace Orv
