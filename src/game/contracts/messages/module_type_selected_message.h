#pragma once

#include <optional>

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The kind of weapon module that the upgrades window turned to, as `Message::ModuleTypeSelected` and
/// `KelEvent::ModuleTypeSelected` carry it.
struct ModuleTypeSelectedMessage {
    WeaponModuleType weaponModule = WeaponModuleType::None;
    std::optional<ModuleType> vehicleModule;  ///< A vehicle's module to show; the upgrades window sends none.
};

}  // namespace Orv
