#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that upgrades one of the selected unit's modules, or boosts the upgrade under way, as `Message::BuyModule`
/// carries it.
struct BuyModuleMessage {
    ModuleType module = ModuleType::None;
};

}  // namespace Orv
