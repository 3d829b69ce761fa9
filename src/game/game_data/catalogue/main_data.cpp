/*
 * Keeps the game's units, vehicles, weapons and consumables and answers queries about them. The
 * tables are filled on first use: units and vehicles from resources, weapons and consumables from
 * `UnitsDB`. `Inject` must therefore run before any query, and a table that is still empty is
 * tried again at the next call. Queries hand out raw pointers, null when nothing matches, while
 * the shared pointers in the tables and in `UnitsDB` keep the entities alive.
 */
#include "game/game_data/catalogue/main_data.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/units_db.h"
#include "game/game_data/entities/consumable_entity.h"
#include "game/game_data/weapons/shell_item.h"
#include "game/game_data/weapons/weapon_info.h"
#include "game/profile/unit_hangar.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {
namespace {

// Keeps the order of the entries. `Result` is named by the caller and may be a base class of
// `Entry`, while the condition still sees the full `Entry`.
template <class Result, class Entry, class Condition>
std::vector<Result*> Where(const std::vector<Entry*>& entries, Condition condition) {
    std::vector<Result*> kept;
    for (Entry* entry : entries) {
        if (condition(*entry)) kept.push_back(entry);
    }
    return kept;
}

// The first entry with that id, or null; a linear search.
template <class Entry>
Entry* WithId(const std::vector<Entry*>& entries, int id) {
    const auto found = std::ranges::find(entries, id, [](const Entry* entry) { return entry->ID(); });
    return found != entries.end() ? *found : nullptr;
}

}  // namespace

void MainData::Describe(Fields& fields) {
    fields.Required("displayingParameters", m_displayingParameters);
    fields.Optional("crewDisplayingParameters", m_crewDisplayingParameters);
    OrderedMap<Setting, float> coefficients;
    fields.Optional("settingCoeffs", coefficients);
    // The map serves only to read the field; its pairs are appended to the list that the class
    // keeps.
    for (const auto& [setting, coefficient] : coefficients) m_settingCoeffs.push_back({setting, coefficient});
}

void MainData::Inject(Container& services) {
    services.Fill(m_resources, m_store);
    // Kept because entities are injected later, when their table is first filled.
    m_services = &services;
    services.Fill(m_unitsDB, m_profile);
    m_logger = &services.Get<ILogger>("gameData");
}

const OrderedMap<int, std::shared_ptr<UnitHangar>>& MainData::UnitTable() {
    // Nothing is loaded until the server's units are in `UnitsDB`, so an early call returns an
    // empty table and a later one fills it.
    if (!m_units.empty() || m_unitsDB->Units().empty()) return m_units;
    for (const auto& unit : m_resources->LoadAll<UnitHangar>("Entities/Units")) {
        // A unit without a `UnitConfig` asset for its id is left out of the table and so out of
        // every query.
        if (AssetManager::IsAssetExist<UnitConfig>(unit->ID())) m_units.Set(unit->ID(), unit);
    }
    // A unit looks itself and others up while it starts, so the table is whole before the first does.
    for (const auto& [id, unit] : m_units) unit->Inject(*m_services);
    // A second pass, so that all units have their services before the first `Init`. A call to
    // `UnitTable` from inside one returns at the check above, since the table is no longer empty.
    for (const auto& [id, unit] : m_units) unit->Init();
    return m_units;
}

std::vector<IUnitHangar*> MainData::Units() {
    std::vector<IUnitHangar*> units;
    for (const auto& [id, unit] : UnitTable()) units.push_back(unit.get());
    return units;
}

std::vector<IUnitHangar*> MainData::OwnedUnits() {
    return Where<IUnitHangar>(
        Units(), [](const auto& unit) { return unit.Status() == Status::Bought || unit.Status() == Status::Installed; });
}

std::vector<IUnitHangar*> MainData::InstalledUnits() {
    return Where<IUnitHangar>(Units(), [](const auto& unit) { return unit.Status() == Status::Installed; });
}

// Searches the player's owned units only, not the whole table.
std::vector<IUIUnit*> MainData::GetUnitsByCountry(GameFaction bloc) {
    return Where<IUIUnit>(OwnedUnits(), [bloc](const auto& unit) { return unit.Bloc() == bloc; });
}

IUnitHangar* MainData::GetUnitHangar(int id) {
    return UnitTable().ValueOr(id, nullptr).get();
}

// Looks among the hangar's units first and the other vehicles second, so the former win on a
// shared id. A miss is logged and gives null, which the caller must expect.
IUnitBattle* MainData::GetUnitBattle(int id) {
    IUnitBattle* unit = GetUnitHangar(id);
    if (!unit) unit = VehicleTable().ValueOr(id, nullptr).get();
    if (!unit) m_logger->Error("Техника с ID {} не найдена в MainData!", id);
    return unit;
}

// Waits for the unit table, and through it for the server's data. It is then filled, injected and
// started in the same three passes, but without the check for a config asset.
const OrderedMap<int, std::shared_ptr<UnitHangar>>& MainData::VehicleTable() {
    if (!m_vehicles.empty() || UnitTable().empty()) return m_vehicles;
    for (const auto& unit : m_resources->LoadAll<UnitHangar>("Entities/Vehicles")) m_vehicles.Set(unit->ID(), unit);
    for (const auto& [id, unit] : m_vehicles) unit->Inject(*m_services);
    for (const auto& [id, unit] : m_vehicles) unit->Init();
    return m_vehicles;
}

// The highest group among the owned units, or 0 when there are none.
int MainData::Group() {
    int group = 0;
    for (const IUnitHangar* unit : OwnedUnits()) group = std::max(group, unit->VehicleGroup());
    return group;
}

// All owned units of the highest group, not just one: groups 2, 3 and 3 give two ids.
std::vector<int> MainData::MaxLevelUnitID() {
    const int group = Group();
    std::vector<int> ids;
    for (const IUnitHangar* unit : OwnedUnits()) {
        if (unit->VehicleGroup() == group) ids.push_back(unit->ID());
    }
    return ids;
}

const std::vector<ICoUnit*>& MainData::CoUnits() {
    if (!m_coUnits.empty()) return m_coUnits;
    // `UnitsDB` goes on owning the weapons. Each gets its services here, while the list is built,
    // and later calls return the finished list.
    for (const auto& [id, weapon] : m_unitsDB->WeaponInfos()) {
        weapon->Inject(*m_services);
        m_coUnits.push_back(weapon.get());
    }
    return m_coUnits;
}

ICoUnit* MainData::GetCoUnitByID(int id) {
    return WithId(CoUnits(), id);
}

ICoUnit* MainData::GetOwnedCoUnit(CoUnitSlotType slotType) {
    // Writes a log line for every weapon on each call, before the search itself.
    for (const ICoUnit* weapon : CoUnits()) m_logger->Log("CoUnit Status {} {}", weapon->ID(), weapon->Status());
    return FindCoUnit(slotType, Status::Bought);
}

// The first weapon in list order that has both the slot type and the status.
ICoUnit* MainData::FindCoUnit(CoUnitSlotType slotType, Status status) {
    for (ICoUnit* weapon : CoUnits()) {
        if (weapon->CoUnitSlotType() == slotType && weapon->Status() == status) return weapon;
    }
    return nullptr;
}

const OrderedMap<int, std::shared_ptr<WeaponModuleSettings>>& MainData::WeaponModules() const {
    return m_unitsDB->WeaponModules();
}

const std::vector<IConsumableEntity*>& MainData::Consumables() {
    // Built once; as long as `UnitsDB` has no consumables the list stays empty, and the next call
    // tries again.
    if (!m_consumables.empty()) return m_consumables;
    // A consumable's record points at the weapons that it fits, and hands them out.
    CoUnits();
    for (const auto& [id, entity] : m_unitsDB->Consumables()) {
        entity->Inject(*m_services);
        entity->Load();
        m_consumables.push_back(entity.get());
    }
    return m_consumables;
}

IConsumableEntity* MainData::GetConsumableByID(int id) {
    return WithId(Consumables(), id);
}

// Consumables go before weapons, so an id used by both gives the consumable.
IPurchaseable* MainData::GetPurchaseableByID(int id) {
    if (IConsumableEntity* consumable = GetConsumableByID(id)) return consumable;
    ICoUnit* weapon = GetCoUnitByID(id);
    if (!weapon) m_logger->Error("Purchaseable с ID {} отсутствует в MainData!", id);
    return weapon;
}

std::vector<IConsumableEntity*> MainData::GetConsumablesByUnit(const Unit& unit, EntityType slotType) {
    const auto fitting = Where<IConsumableEntity>(Consumables(), [&](const IConsumableEntity& entity) {
        // An empty unit list means that the consumable fits every unit. Otherwise units are
        // compared by address, so `unit` must be the very record that the consumable points at and
        // not a copy. `EntityType::None` lets every slot type through.
        const bool fits = entity.Units().empty() || std::ranges::count(entity.Units(), &unit) > 0;
        return fits && (slotType == EntityType::None || slotType == entity.EntityType());
    });
    if (fitting.empty()) m_logger->Error("Для техники с ID {} нет доступных расходок! О_о (Скоро допилю)", unit.id);
    return fitting;
}

std::vector<IConsumableEntity*> MainData::GetConsumablesBySlotType(EntityType type) {
    const auto group =
        Where<IConsumableEntity>(Consumables(), [type](const auto& entity) { return entity.EntityType() == type; });
    if (group.empty()) m_logger->Warning("Consumables for slot '{}' is not found!", type);
    return group;
}

std::vector<IUIEntity*> MainData::UIConsumables() {
    const IUnitHangar* selected = SelectedHangarUnit();
    return Where<IUIEntity>(Consumables(), [&](IConsumableEntity& entity) {
        // A hidden consumable is still shown when the selected unit carries it.
        if (entity.IsHidden() && !(selected && selected->HasConsumable(entity.ID()))) return false;
        // More than a test: for a clan consumable this call also writes the clan's level into the
        // entity, so building the list changes what it shows.
        return !entity.Consumable().isClansOnly || TakeClanLevel(entity);
    });
}

// Without a clan, or without a grant for this consumable, the entity is left untouched and the
// answer is false.
bool MainData::TakeClanLevel(IConsumableEntity& entity) const {
    const auto& clan = m_profile->Clan();
    const IUIClanItem* item = clan ? clan->GrantedConsumable(entity.ID()) : nullptr;
    if (!item) return false;
    entity.SetSpecificSettings(item->Level(), clan->MaintenancePremium());
    return true;
}

// Lists every visible clan consumable, granted or not, and leaves the entities' levels alone.
std::vector<IUIEntity*> MainData::UIClanConsumables() {
    return Where<IUIEntity>(Consumables(),
                            [](const auto& entity) { return !entity.IsHidden() && entity.Consumable().isClansOnly; });
}

void MainData::ResetConsumables() {
    for (IConsumableEntity* entity : Consumables()) entity->Refresh();
}

std::shared_ptr<ShellItemHolder> MainData::LoadShellItemHolder() {
    m_logger->Log("shell items load from MainData");
    // Copies the loaded asset, so each caller gets a holder of its own.
    return std::make_shared<ShellItemHolder>(*m_resources->Load<ShellItemHolder>("Consumables/ActiveShellItemsDatabase"));
}

// The highest value that the parameter can reach, from the best weapon alone or from a unit
// together with that weapon. It is worked out once per setting and then returned from the table,
// so later changes to entities don't show in it.
float MainData::GetMaxParameterValue(Setting setting) {
    if (const float* known = m_maxParameterValues.Find(setting)) return *known;
    float bestWeapon = 0;
    for (const ICoUnit* weapon : CoUnits()) bestWeapon = std::max(bestWeapon, BestValueOf(*weapon, setting));
    float best = bestWeapon;
    for (const IUnitHangar* unit : Units()) {
        const float own = unit->GetParameter(setting, true, false).value_or(UIParameter()).value.Current();
        // With a maximal setting of 50, an own value of 20 and a best weapon of 30, a unit comes
        // to 100. A unit without the parameter adds a default `UIParameter` value instead.
        best = std::max(best, unit->MaximalSettings()[setting].Current() + own + bestWeapon);
    }
    if (best > bestWeapon) Log::Info("MAXPAR ~ from units: {}", best);
    return m_maxParameterValues.Set(setting, best);
}

// The weapon's base value plus the best module of each group. Modules whose ids share the same
// hundreds compete, and groups add up: with a base of 200, modules 1203 and 1207 giving 20 and 15,
// and module 1301 giving 5, the total is 225.
float MainData::BestValueOf(const ICoUnit& weapon, Setting setting) {
    constexpr int kIdsPerGroup = 100;
    const float base = weapon.Parameters()[setting].Current();
    OrderedMap<int, float> bestOfGroup;
    for (const IConsumableEntity* module : Consumables()) {
        // Only weapon modules that list this very weapon, compared by address, are counted.
        if (module->EntityType() != EntityType::WeaponModule || std::ranges::count(module->CoUnits(), &weapon) == 0) continue;
        float& best = bestOfGroup[module->ID() / kIdsPerGroup];
        // Some modules state their gain as a share of the base: 0.1 on a base of 200 gives 20. The
        // others state it outright and are multiplied by 1.
        best = std::max(best, module->Parameters()[setting].Current() * (module->CalcFromBaseSettings() ? base : 1));
    }
    float total = base;
    for (const auto& [group, gain] : bestOfGroup) total += gain;
    return total;
}

}  // namespace Orv
