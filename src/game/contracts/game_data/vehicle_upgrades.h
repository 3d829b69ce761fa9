#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/status.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The player's progress with one unit, as the server keeps it.
struct VehicleUpgrades {
    static VehicleUpgrades FromDictionary(const Json& record);

    /// The module that the server calls `alias` ("Cannon", "Engine"); `None` for any other text.
    static ModuleType StaticModuleTypeAlias(std::string_view alias);
    /// The server's name for a module; empty for `None`.
    static std::string StaticModuleTypeAliasBackward(ModuleType type);

    int GetModuleLevel(ModuleType type) const { return type == ModuleType::None ? 0 : moduleLevels.ValueOr(type, 0); }

    int vehicleId = 0;
    int battlesCount = 0;
    int battlesKills = 0;
    int battlesDeaths = 0;
    ModuleType awaitedModule = ModuleType::None;  ///< The one being upgraded.
    double moduleReadyTime = 0;                   ///< Seconds on the base of `CurrentTimeStamp`.
    OrderedMap<ModuleType, int> moduleLevels{{ModuleType::Health, 0},
                                             {ModuleType::Armor, 0},
                                             {ModuleType::Damage, 0},
                                             {ModuleType::Endurance, 0},
                                             {ModuleType::Speed, 0}};
    Status status = Status::None;
};

}  // namespace Orv
