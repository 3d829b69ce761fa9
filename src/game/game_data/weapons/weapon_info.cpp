/*
 * Builds a catalogue weapon out of a server record and answers what the rest of the game asks
 * about it, from prices and parameters to bullet damage and fitting modules. Describe reads the
 * asset's own fields, Inject supplies the services, and LoadFrom then sets the id again and takes
 * the rest from JSON. Selling price and bullet damage are worked out anew at each call from the
 * hangar units, so they need the services first. The logger may be absent, and each use of it is
 * tested.
 */
#include "game/game_data/weapons/weapon_info.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/foundation/json/extract.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/catalogue_records.h"

namespace Orv {
namespace {

/// By the server's "subClass".
constexpr CoUnitType kKinds[] = {CoUnitType::None,       CoUnitType::Assault, CoUnitType::Sniper, CoUnitType::SubmachineGun,
                                 CoUnitType::MachineGun, CoUnitType::Shotgun, CoUnitType::Pistol, CoUnitType::Knife};

std::vector<WeaponModuleType> ModuleTypesOf(CoUnitType kind) {
    using enum WeaponModuleType;
    if (kind == CoUnitType::Knife) return {Handle, Perk};
    if (kind == CoUnitType::Pistol) return {Handle, Laser, HandlePad, Magazine, Muzzle, Perk, Sight};
    // Any kind not handled above ends here; LoadKind keeps None away.
    return {Casing, HandlePad, Handle, Laser, Magazine, Muzzle, Perk, Sight, Stock};
}

// Throws MalformedOptions with the weapon's id and the key when Extract fails. A load that throws
// stops partway, with the fields read before that point already changed.
template <class T>
T Required(const Json& weaponData, std::string_view key) {
    T value{};
    if (!Extract(weaponData, key, value))
        throw MalformedOptions(fmt::format("The weapon {} has no '{}'", weaponData["id"].Dump(), key));
    return value;
}

}  // namespace

void WeaponInfo::Describe(Fields& fields) {
    fields.Required("id", m_id);
    fields.Optional("model", m_model);
    fields.Optional("availableModules", m_availableModules);
}

void WeaponInfo::Inject(Container& services) {
    services.Fill(m_mainData, m_profile);
    m_logger = services.TryGet<ILogger>("gameData");
}

void WeaponInfo::LoadFrom(const Json& weaponData) {
    m_id = Required<int>(weaponData, "id");
    m_classID = Required<int>(weaponData, "class");
    m_availableUnits = ReadIds(Required<Json>(weaponData, "parentUnits"));
    // A record without a parent still loads: a failed Extract here only skips the log line.
    if (Extract(weaponData, "parentUnit", m_parentID) && m_logger) m_logger->Verbose("_parentID {0}", m_parentID);
    LoadKind(Required<int>(weaponData, "subClass"));
    m_name = Required<std::string>(weaponData, "name");
    m_status = Required<Orv::Status>(weaponData, "status");
    m_levelRequirement = Required<int>(weaponData, "level");
    m_isVip = Required<bool>(weaponData, "vip");
    m_isComingSoon = Required<bool>(weaponData, "comingSoon");
    m_isHidden = Required<bool>(weaponData, "hidden");
    m_buyPrice = CurrencyValue(weaponData["price"]);
    m_sellPrice = CurrencyValue(weaponData["sellPrice"]);
    m_capacities = ReadCapacities(weaponData["maxConsumablesCapacities"]);
    LoadParameters(Required<Json>(weaponData, "settings"));
}

void WeaponInfo::LoadKind(int subClass) {
    // The number indexes kKinds, whose entries run from 0 to 7: 2 gives Sniper, 7 gives Knife, and
    // 8 or -1 gives None instead of reading outside the table.
    m_type = subClass > 0 && subClass < std::ssize(kKinds) ? kKinds[subClass] : CoUnitType::None;
    // With an unknown kind the list read by Describe survives; a known kind replaces it.
    if (m_type != CoUnitType::None) m_availableModules = ModuleTypesOf(m_type);
}

void WeaponInfo::LoadParameters(const Json& entries) {
    // Assigning the whole map drops what an earlier load left, and makes sure these five settings
    // exist even when the server sends none of them.
    m_parameters = {{Setting::AimCooldown, Clamper(0.3f)},
                    {Setting::WeaponHolsterTime, Clamper(0.6f)},
                    {Setting::Spread, Clamper(1)},
                    {Setting::VerticalRecoilForce, Clamper(1)},
                    {Setting::AimingFOVDelta, Clamper::Zero()}};
    for (const SettingServer& entry : GetSettings(entries)) m_parameters.Add(entry.setting, entry.value);
}

SharedSprite WeaponInfo::Sprite() const {
    return m_model.empty() ? LoadSprite("Rifle") : ModelSprite(m_model);
}

// Checks the cast number against the enum, so a class the game doesn't define gives None rather
// than a stray enum value.
CoUnitSlotType WeaponInfo::CoUnitSlotType() const {
    const auto slot = static_cast<Orv::CoUnitSlotType>(m_classID);
    return IsDefined(slot) ? slot : Orv::CoUnitSlotType::None;
}

// Starts from the weapon's own sell price and adds the worth of the consumables left in it. They
// count only when a hangar unit is selected and the profile has a preset for that unit with this
// weapon; otherwise the base is the whole answer.
Currency WeaponInfo::FullSellPrice() const {
    Currency total;
    total.Sum(m_sellPrice * 1);
    if (m_logger) m_logger->Verbose("Added base {0}", m_sellPrice.ToString());
    const IUnitHangar* unit = m_mainData->SelectedHangarUnit();
    if (!unit || !m_profile->Presets().GetPreset(unit->ID(), m_id)) return total;
    for (const auto& item : m_installedConsumables.GetList()) {
        // A set of zero items would make the division below fail.
        if (item->SetAmount() == 0) continue;
        const CurrencyValue perSet = item->GetPrice(m_id, true, false);
        // The price is for a full set, so it is scaled by what is left: at 100 for a set of 5 with
        // 3 remaining, 100 * 3 / 5 = 60.
        total.Sum({perSet.Type(), perSet.Amount() * Decimal(item->Amount().Current()) / Decimal(item->SetAmount())});
    }
    return total;
}

std::optional<UIParameter> WeaponInfo::GetParameter(Setting setting, bool, bool) const {
    const Clamper* value = m_parameters.Find(setting);
    return value ? std::optional(UIParameter{setting, *value}) : std::nullopt;
}

std::vector<UIParameter> WeaponInfo::GetUIParameters(bool, bool) const {
    std::vector<UIParameter> rows;
    for (const auto& [name, value] : m_parameters) rows.push_back({name, *value});
    return rows;
}

Clamper WeaponInfo::GetFullBulletDamage(const Clamper& bulletOriginDamage, int unitId) const {
    const IUnitHangar* unit = m_mainData->GetUnitHangar(unitId);
    // Without a hangar unit of that id the entry's own damage is used, with no modules counted.
    Clamper damage =
        unit ? unit->GetCoUnitFinalParameterValue(m_id, Setting::Damage, WeaponModuleType::None) : m_parameters[Setting::Damage];
    // The bullet's value is a change relative to 1: 0 leaves the damage as it is, and -0.1 takes
    // off a tenth.
    const float coefficient = bulletOriginDamage.Current() + 1;
    if (m_logger) {
        m_logger->Verbose("FBD weapon damage (base + modules): {0}", damage.ToString());
        m_logger->Verbose("FBD bullet coefficient: {0}", coefficient);
    }
    damage.Multiply(coefficient);
    if (!unit || unit->Damage() == 0) return damage;
    const Clamper& upgrade = unit->Settings()[Setting::Damage];
    if (m_logger) m_logger->Verbose("FBD unit damage module upgrade: {0}", upgrade.ToString());
    return damage + upgrade;
}

bool WeaponInfo::CanInstallModule(WeaponModuleType type) const {
    return std::ranges::count(m_availableModules, type) > 0;
}

// Searches the list given to SetAvailableModulesId, so until that is called every id is refused.
bool WeaponInfo::CanInstallModule(int moduleId) const {
    return std::ranges::count(m_availableModulesId, moduleId) > 0;
}

void WeaponInfo::OnConsumableInstall(int slotID, int consId, int count) {
    IConsumableEntity* entity = m_mainData->GetConsumableByID(consId);
    if (!entity) return Log::Error("OnInstallConsumable error: entity is NULL, id: {}, slot: {}", consId, slotID);
    const auto stock = entity->GetWorkConsumable();
    // Amount and status are set before the stock goes into its slot, so the list receives it with
    // both in place.
    stock->ChangeAmount(count);
    stock->ChangeStatus(Orv::Status::Bought);
    m_installedConsumables.AddBySlot(slotID, stock);
}

// Pairs the installed amount with the weapon's limit. With 3 installed and a capacity of 5 it
// gives 3 of 5; with no capacity listed, the amount is its own maximum, 3 of 3. A consumable that
// isn't installed counts as 0.
Clamper WeaponInfo::GetConsumableCount(int consId) const {
    const auto installed = m_installedConsumables.GetByID(consId);
    const float amount = installed ? installed->Amount().Current() : 0;
    const int* capacity = m_capacities.Find(consId);
    return {amount, capacity ? static_cast<float>(*capacity) : amount};
}

}  // namespace Orv
