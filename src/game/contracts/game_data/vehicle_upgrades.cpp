/*
 * Turns the server's record of one unit into `VehicleUpgrades`, translating module names through a
 * single alias table that serves both directions. Absent numbers fall back on defaults, and module
 * levels that can't be read are logged and left out while the rest are kept.
 */
#include "game/contracts/game_data/vehicle_upgrades.h"

#include "engine/core/log.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

// Each name and each type occurs once, which lets the table be searched from either side. Names
// may differ in sense from their types: "Reloader" is `Health`.
constexpr std::pair<std::string_view, ModuleType> kAliases[] = {
    {"Cannon", ModuleType::Damage},    {"Reloader", ModuleType::Health}, {"Engine", ModuleType::Speed},
    {"Tracks", ModuleType::Endurance}, {"Armor", ModuleType::Armor},
};

OrderedMap<ModuleType, int> ReadLevels(const Json& record) {
    OrderedMap<ModuleType, int> levels;
    for (const auto& [key, value] : record.Members()) {
        const ModuleType aliased = VehicleUpgrades::StaticModuleTypeAlias(key);
        // A key that is no alias is tried as the enum's own name, so "Cannon" and "Damage" both
        // lead to `Damage`.
        const std::string name = aliased != ModuleType::None ? EnumName(aliased) : key;
        const auto type = ParseEnum<ModuleType>(name, true);
        const auto level = Convert<int>(value);
        if (type && level) {
            levels.Set(*type, *level);
        } else {
            Log::Warning("Can't parse module level: {} - {}", name, value.AsString(value.Dump()));
        }
    }
    return levels;
}

}  // namespace

VehicleUpgrades VehicleUpgrades::FromDictionary(const Json& record) {
    // The levels read here replace the member's default list of zeros, so a module that the record
    // omits has no entry; `GetModuleLevel` still gives 0 for it. `awaitedModule` takes aliases
    // only, unlike the level keys.
    return {.vehicleId = ExtractOrDefault(record, "tankId", 0),
            .battlesCount = ExtractOrDefault(record, "battlesCount", 0),
            .battlesKills = ExtractOrDefault(record, "battlesKills", 0),
            .battlesDeaths = ExtractOrDefault(record, "battlesDeaths", 0),
            .awaitedModule = StaticModuleTypeAlias(record["awaitedModule"].AsString()),
            .moduleReadyTime = ExtractOrDefault(record, "moduleReadyTime", 0.0),
            .moduleLevels = ReadLevels(record["moduleLevels"]),
            .status = static_cast<Status>(ExtractOrDefault(record, "status", 0))};
}

ModuleType VehicleUpgrades::StaticModuleTypeAlias(std::string_view alias) {
    for (const auto& [name, type] : kAliases) {
        if (name == alias) return type;
    }
    return ModuleType::None;
}

std::string VehicleUpgrades::StaticModuleTypeAliasBackward(ModuleType type) {
    for (const auto& [name, aliased] : kAliases) {
        if (aliased == type) return std::string(name);
    }
    return {};
}

}  // namespace Orv
