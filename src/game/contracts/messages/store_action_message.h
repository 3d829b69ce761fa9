#pragma once

#include <optional>
#include <vector>

#include "game/contracts/economy/store_action.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/profile/universal_params.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A request to the store, as `Message::StoreAction` carries it: the verb and the kind of thing, then what that kind needs.
struct StoreActionMessage {
    StoreActionType action = StoreActionType::Buy;
    StoreItemType itemType = StoreItemType::Vehicle;
    int id = 0;  ///< The unit; for a preset's verbs the preset, and for `PresetCreate` the unit.
    /// Consumables: a line [consumable, slot, count] each; modules: a line [module type] each.
    std::optional<std::vector<UniversalParams>> lines;
    std::optional<Preset> preset;        ///< The preset that `PresetAdd` and `PresetUpdate` send.
    std::optional<PresetStatus> status;  ///< What `PresetSetStatus` gives the preset.
};

}  // namespace Orv
