/*
 * Turns the server's JSON into unit and module records. Module information has to be read first,
 * because each unit keeps a pointer to it and takes from it the list of upgrades to look for. Two
 * document layouts are accepted for both modules and upgrades, and the older one is recognised by
 * the endings of its member names. Ids and capacities that cannot be read as whole numbers are
 * dropped without an error.
 */
#include "game/contracts/game_data/vehicle_upgrades.h"
#include "game/foundation/helpers/text_helpers.h"
#include "game/foundation/json/extract.h"
#include "game/game_data/catalogue/catalogue_records.h"

namespace Orv {
namespace {

// A price that is not a JSON object becomes a default CurrencyValue instead of being parsed.
CurrencyValue ReadPrice(const Json& record) {
    return record.IsObject() ? CurrencyValue(record) : CurrencyValue();
}

UnitModuleInfo ReadModuleInfo(const Json& record) {
    UnitModuleInfo module{.type = VehicleUpgrades::StaticModuleTypeAlias(record["type"].AsString())};
    Extract(record, "primaryParameter", module.primary);
    Extract(record, "secondaryParameter", module.secondary);
    Extract(record, "priceRatio", module.priceRatio);
    Extract(record, "prices", module.prices);
    return module;
}

/// Older documents have no "upgrades" object, but members such as "cannonUpgrades".
Json UpgradesByAlias(const Json& record) {
    if (record.Contains("upgrades")) return record["upgrades"];
    Json upgrades = Json::Object();
    for (const auto& [key, levels] : record.Members()) {
        // The member "cannonUpgrades" is filed under "Cannon", so the older layout can be searched
        // by alias like the newer one.
        if (key.ends_with("Upgrades")) upgrades[ExtensionMethods::FirstLetterToUpper(Replace(key, "Upgrades", ""))] = levels;
    }
    return upgrades;
}

// The unit's module list drives the loop, not the JSON: an upgrade for a module outside that list
// is ignored, and a listed module without levels is logged and gets no entry. Both modulesInfo and
// id must be set before the call.
void ReadUpgrades(const Json& byAlias, Unit& unit) {
    for (const ModuleType type : unit.modulesInfo->modules.Keys()) {
        const Json* levels = byAlias.Find(VehicleUpgrades::StaticModuleTypeAliasBackward(type));
        if (levels) {
            unit.upgrades.Set(type, ReadUnitUpgrades(*levels));
        } else {
            Log::Error("Didn't receive upgrade {} for unit {} from server", type, unit.id);
        }
    }
}

UnitRespawnData ReadRespawnData(const Json& record) {
    UnitRespawnData data{.instantRespawnPrice = ReadPrice(record["instantRespawnPrice"]),
                         .respawnPrice = ReadPrice(record["price"])};
    Extract(record, "respawnTimer", data.respawnTimer);
    Extract(record, "maxRespawn", data.maxRespawns);
    Extract(record, "isEnabled", data.isEnabled);
    Extract(record, "priceMultiply", data.priceMultiply);
    Extract(record, "refillCoUnitWhenDestoyed", data.isRefillCoUnitWhenDestroyed);
    Extract(record, "refillCoUnitWhenMasterUnitDestoyed", data.isRefillCoUnitWhenMasterUnitDestroyed);
    return data;
}

// Numbers may come as integers or as text; a value of another kind gives nullopt and is never
// converted.
std::optional<int> WholeNumber(const Json& json) {
    return json.IsInt() || json.IsString() ? Convert<int>(json) : std::nullopt;
}

}  // namespace

std::vector<int> ReadIds(const Json& list) {
    std::vector<int> ids;
    for (const Json& item : list.Items()) {
        // Unreadable items are skipped and the order is kept: [3, "7", null] gives 3 and 7.
        if (const auto id = WholeNumber(item)) ids.push_back(*id);
    }
    return ids;
}

OrderedMap<int, int> ReadCapacities(const Json& table) {
    OrderedMap<int, int> capacities;
    for (const auto& [key, value] : table.Members()) {
        const auto id = ParseInt(key);
        const auto capacity = WholeNumber(value);
        // JSON keys are text, so the id is parsed from the key. An entry needs both numbers: {"5":
        // 3, "x": 2} keeps only 5 with capacity 3.
        if (id && capacity) capacities.Set(*id, *capacity);
    }
    return capacities;
}

UnitUpgrades ReadUnitUpgrades(const Json& levels) {
    UnitUpgrades upgrades;
    for (const Json& level : levels.Items()) {
        // Each level adds one entry even when a gain is missing, so an upgrade's position still
        // matches its level in the document.
        upgrades.push_back({ExtractOrDefault(level, "primaryGain", 0.0f), ExtractOrDefault(level, "secondaryGain", 0.0f)});
    }
    return upgrades;
}

UnitModulesInfo ReadModulesInfo(const Json& record) {
    UnitModulesInfo info;
    Extract(record, "speedupPrices", info.speedupPrices);
    Extract(record, "inventionTime", info.inventionTime);
    const Json* listed = record.Find("modules");
    for (const auto& [key, entry] : (listed ? *listed : record).Members()) {
        // Without a "modules" object the entries lie among the record's other members, such as
        // "inventionTime", and only those ending in "Info" are modules.
        if (!listed && !key.ends_with("Info")) continue;
        const UnitModuleInfo module = ReadModuleInfo(entry);
        if (module.type != ModuleType::None) AddUnique(info.modules, module.type, module, "module");
    }
    return info;
}

// The unit stores the address of modules, not a copy, so the caller must keep that object alive
// and in place for as long as the unit is used.
Unit ReadUnit(const Json& record, const UnitModulesInfo& modules) {
    Unit unit{.buyPrice = ReadPrice(record["price"]),
              .sellPrice = ReadPrice(record["sellPrice"]),
              .researchPrice = ReadPrice(record["researchPrice"]),
              .settings = Settings::FromServer(record["settings"]),
              .modulesInfo = &modules,
              .awardParameters = GetAwardParameters(record["multipliers"]),
              .respawnData = ReadRespawnData(record["respawnData"])};
    Extract(record, "id", unit.id);
    Extract(record, "tankName", unit.name);
    Extract(record, "treePos", unit.treeVerticalPosition);
    Extract(record, "tankGroup", unit.group);
    Extract(record, "blockId", unit.bloc);
    Extract(record, "level", unit.level);
    Extract(record, "status", unit.status);
    Extract(record, "hidden", unit.isHidden);
    Extract(record, "vip", unit.isPremium);
    Extract(record, "ignoringCritHits", unit.ignoreCritHits);
    Extract(record, "comingSoon", unit.isComingSoon);
    Extract(record, "maxSilverShells", unit.maxSilverShells);
    Extract(record, "maxGoldShells", unit.maxGoldShells);
    if (const Json* capacities = record.Find("maxConsumablesCapacities"))
        unit.maxConsumablesCapacities = ReadCapacities(*capacities);
    // This comes after the fields because it uses the unit's modulesInfo, and its id for the log.
    ReadUpgrades(UpgradesByAlias(record), unit);
    return unit;
}

}  // namespace Orv
