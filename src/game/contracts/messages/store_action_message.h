#pragma once

#include <optional>
#include <vector>

#include "game/contracts/economy/store_action.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/profile/universal_params.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A request to the store, as `Message::StoreAction` carries it: the verb and the kind of thing, then what that kind needs.
struct StoreActionMessage {
    StoreActionType action = StoreActionType::Buy;
    StoreItemType itemType = StoreItemType::Vehicle;
    /// The unit; for a preset's verbs the preset, and for `PresetCreate` the unit. A preset's update, which carries the
    /// preset itself, leaves it out.
    std::optional<int> id;
    /// Consumables: a line [consumable, slot, count] each; modules: a line [module type] each.
    std::optional<std::vector<UniversalParams>> lines;
    std::optional<Preset> preset;        ///< The preset that `PresetAdd` and `PresetUpdate` send.
    std::optional<PresetStatus> status;  ///< What `PresetSetStatus` gives the preset.
};

/// One line of a modules store action: the module to upgrade or boost.
struct ModuleLine {
    ModuleType type = ModuleType::None;

    UniversalParams ToParameters() const { return UniversalParams(Pack(*this).Values()); }
};

}  // namespace Orv
