/*
 * Builds the catalogue's tables from one JSON document and links their entries to each other.
 * Loading runs in a fixed order, as later tables read earlier ones: units need the modules, and
 * weapon modules need both weapons and consumables. Weapons, consumables and weapon modules start
 * from an authored asset with the same id where there is one, and from a new object otherwise.
 * Entries that need a client config and have none are left out.
 */
#include "game/game_data/catalogue/units_db.h"

#include "engine/assets/resources.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/foundation/json/extract.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/catalogue_records.h"
#include "game/game_data/entities/consumable_entity.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/game_data/weapons/weapon_info.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {
namespace {

template <class T>
OrderedMap<int, std::shared_ptr<T>> AuthoredById(std::string_view folder) {
    OrderedMap<int, std::shared_ptr<T>> assets;
    // A catalogue may also be built bare, outside any container, so it asks the running world's resources.
    for (const auto& asset : Resources::Current().LoadAll<T>(folder)) assets.Set(asset->ID(), asset);
    return assets;
}

template <class T>
std::shared_ptr<T> AuthoredOrNew(const OrderedMap<int, std::shared_ptr<T>>& authored, int id) {
    return authored.Contains(id) ? authored.At(id) : std::make_shared<T>();
}

template <class Config>
bool HasConfig(AddressableLabel label, int id) {
    return AssetManager::FindLocationByIdInGroup<Config>(label, id) != nullptr;
}

// Only placeable and throwable consumables need a config to be listed; the other types pass
// without a look-up.
bool CanBeShown(const Consumable& record) {
    const bool hasModel =
        record.type == ConsumableType::PlaceableConsumable || record.type == ConsumableType::ThrowableConsumable;
    return !hasModel || HasConfig<EntityConfigBase>(AddressableLabel::ConsumableConfigs, record.id);
}

std::shared_ptr<ConsumableEntity> MakeBareEntity(const Consumable& record) {
    const bool isForWeapon = record.entityType == EntityType::WeaponModule || record.entityType == EntityType::Ammunition;
    return isForWeapon ? std::make_shared<ConsumableEntityForWeapon>() : std::make_shared<ConsumableEntity>();
}

}  // namespace

// The logger is set first because HasSection reports through it. A missing required section ends
// the load there and leaves the later tables empty: without "consumables", even the weapons are
// not loaded, though buffs, modules and units remain.
void UnitsDB::Initialize(const Json& source, const ILogger& logger) {
    m_logger = &logger;
    Clear();
    LoadBuffs(source["buffs"]);
    if (!HasSection(source, "tankModulesInfo")) return;
    m_modules = ReadModulesInfo(source["tankModulesInfo"][0]);
    if (!HasSection(source, "tanks")) return;
    LoadUnits(source["tanks"]);
    if (!HasSection(source, "consumables")) return;
    LoadCoUnits(source["coUnits"]);
    LoadConsumables(source["consumables"]);
    LoadWeaponModules();
}

// Units go before m_modules, since they point into it. References to units or buffs taken before
// this call are no longer valid after it.
void UnitsDB::Clear() {
    m_weaponModules.clear();
    m_consumables.clear();
    m_weaponInfos.clear();
    m_units.clear();
    m_modules = {};
    m_buffs.clear();
}

bool UnitsDB::HasSection(const Json& source, std::string_view key) const {
    if (!source.Contains(key)) m_logger->Error("UnitsDB: summary data does not contain '{}'!", key);
    return source.Contains(key);
}

void UnitsDB::LoadBuffs(const Json& records) {
    // Links are made in a second pass because a buff may destroy one that is listed after it. The
    // stored pointers rely on table entries staying in place while more are added.
    std::vector<std::pair<BuffData*, std::vector<int>>> links;
    for (const Json& record : records.Items()) {
        const BuffData buff(record);
        links.emplace_back(&AddUnique(m_buffs, buff.id, buff, "buff"), ReadIds(record["destroyBuffs"]));
    }
    for (const auto& [buff, destroyedIds] : links) {
        for (const int id : destroyedIds) {
            if (const BuffData* destroyed = m_buffs.Find(id)) {
                buff->blockBuffs.push_back(destroyed);
            } else {
                Log::Warning("buff id = {}", id);
            }
        }
    }
}

void UnitsDB::LoadUnits(const Json& records) {
    std::vector<std::pair<Unit*, std::vector<int>>> links;
    for (const Json& record : records.Items()) {
        const Unit unit = ReadUnit(record, m_modules);
        if (!HasConfig<UnitConfig>(AddressableLabel::UnitsInfo, unit.id)) continue;
        links.emplace_back(&AddUnique(m_units, unit.id, unit, "unit"), ReadIds(record["unlockUnits"]));
    }
    for (const auto& [unit, unlockedIds] : links) {
        for (const int id : unlockedIds) {
            // A unit can name an unlock that was left out above for want of a config. The test
            // skips it, as GetUnit would throw.
            if (HasUnit(id)) unit->unlocks.push_back(&GetUnit(id));
        }
    }
}

void UnitsDB::LoadCoUnits(const Json& records) {
    const auto authored = AuthoredById<WeaponInfo>("Entities/Weapon");
    for (const auto& [key, record] : records.Members()) {
        const auto id = ParseInt(key);
        if (!id || !HasConfig<ModularWeaponConfig>(AddressableLabel::WeaponConfigs, *id)) continue;
        const auto weapon = AuthoredOrNew(authored, *id);
        weapon->LoadFrom(record);
        // The weapon is filed under the id it reports after LoadFrom, so the record has to be
        // loaded before this step.
        AddUnique(m_weaponInfos, weapon->ID(), weapon, "weapon");
    }
}

void UnitsDB::LoadConsumables(const Json& records) {
    const auto authored = AuthoredById<ConsumableEntity>("Entities/Consumables");
    for (const Json& json : records.Items()) {
        Consumable record = ReadConsumable(json, *this, *m_logger);
        const int id = record.id;
        // The clash is logged here with both names, before AddUnique throws for the repeated id. A
        // repeat that cannot be shown is logged too, but is then skipped without a throw.
        if (HasConsumable(id))
            m_logger->Error("UnitsDB: Dublicate consumable {0}-{1} with {0}-{2}", id, record.name, GetConsumable(id).Name());
        if (!CanBeShown(record)) continue;
        const auto entity = authored.Contains(id) ? authored.At(id) : MakeBareEntity(record);
        AddUnique(m_consumables, id, entity, "consumable")->SetBaseConsumable(std::move(record));
    }
}

void UnitsDB::LoadWeaponModules() {
    const auto authored = AuthoredById<WeaponModuleSettings>("Entities/Modules");
    OrderedMap<int, std::vector<int>> modulesByWeapon;
    for (const auto& [id, entity] : m_consumables) {
        if (!HasConfig<WeaponModulesConfig>(AddressableLabel::WeaponModulesConfig, id)) continue;
        const auto& module = m_weaponModules.Set(id, AuthoredOrNew(authored, id));
        // The settings are read from the consumable with the same id, so LoadConsumables must
        // already have given the entity its record.
        module->LoadSettings(entity->Consumable());
        // This turns the relation round: if module 10 fits weapons 1 and 2, and module 11 fits
        // weapon 2, weapon 1 gets {10} and weapon 2 gets {10, 11}.
        for (const int weaponId : module->CompatibleCoUnitsId()) modulesByWeapon[weaponId].push_back(id);
    }
    // Indexing creates an empty list for a weapon that no module fits, so each weapon is given a
    // list, and one kept in an authored asset does not linger.
    for (const auto& [id, weapon] : m_weaponInfos) weapon->SetAvailableModulesId(modulesByWeapon[id]);
}

ICoUnit& UnitsDB::GetCoUnit(int id) {
    return *m_weaponInfos.At(id);
}

IConsumableEntity& UnitsDB::GetConsumable(int id) {
    return *m_consumables.At(id);
}

BuffData& UnitsDB::GetBuff(int id) {
    // An unknown id is logged and then thrown as out_of_range. The logger is null until Initialize
    // has run, hence the test.
    if (BuffData* buff = m_buffs.Find(id)) return *buff;
    const std::string error = fmt::format("UnitsDB: Buff with id '{}' not found!", id);
    if (m_logger) m_logger->Error(error);
    throw std::out_of_range(error);
}

}  // namespace Orv
