/*
 * Works out the unit's attributes and turns them into rows and bars for the UI. The live settings
 * are rebuilt in a fixed order, from base values through modules to consumables, and the getters
 * compare them with the record's base values. Shell damage is computed on request from those
 * settings and never stored in them. The values for co-units add the attachments of the weapon's
 * current preset, with one rule for the unit's attributes and another for the co-unit's own.
 */
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/legacy/legacy_records.h"
#include "game/profile/unit_hangar.h"

namespace Orv {
namespace {

/// The keys of the older module table.
const OrderedMap<ModuleType, const char*> kLegacyModules = {{ModuleType::Damage, "cannonInfo"},
                                                            {ModuleType::Health, "reloaderInfo"},
                                                            {ModuleType::Armor, "armorInfo"},
                                                            {ModuleType::Endurance, "engineInfo"},
                                                            {ModuleType::Speed, "tracksInfo"}};

}  // namespace

// Starting from the base values makes this repeatable: a second call gives the same result instead
// of adding the consumables' deltas again.
void UnitHangar::RefreshParameters() {
    ApplyBaseSettings();
    CalculateSettings();
}

// Expects m_settings to hold base values. The copy for m_unconsumabledSettings has to sit between
// the modules and the consumables, or it would miss the former or include the latter.
void UnitHangar::CalculateSettings() {
    ApplyModules();
    m_unconsumabledSettings = m_settings;
    // The deltas are collected apart so that m_settings stays still during the loop and no item
    // builds on another's gain. Two items that each give 10% of a live 200 add 20 and 20, which
    // makes 240 and not 242.
    Orv::Settings deltas;
    // Only body kits and provisions change the settings. Shells do not, and their effect comes in
    // through GetDamageByShell.
    for (const auto& item : m_installedConsumables.GetHangarList()) {
        if (IsBodyKit(*item) || item->EntityType() == EntityType::Provision) deltas += item->GetDeltas(*this);
    }
    m_settings += deltas.Clone();
}

// Adds the gains of one module level to the caller's map, or takes them off again when positive is
// false. Nothing changes without the older record, without the module tables, or for a level
// outside 1 to the type's maximum.
void UnitHangar::ApplyModule(OrderedMap<VehicleParameter, float>& parameters, ModuleType type, int level, bool positive) const {
    const auto* tables = m_world->FindComponent<TankModuleInfos>();
    if (!m_info || !tables || level < 1 || level > m_info->GetMaxUpgradeLevel(type)) return;
    const TankModuleInfos::Module module = tables->modules.ValueOr(kLegacyModules.ValueOr(type, ""), {});
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. It is that single entry,
    // not the sum of the levels up to it.
    const UnitUpgrade gains = m_info->upgrades.At(type)[level - 1];
    for (const auto& [parameter, gain] :
         {std::pair{module.primaryParameter, gains.primary}, {module.secondaryParameter, gains.secondary}}) {
        // A module may lack a primary or secondary parameter; the test keeps None from becoming a
        // key in the map.
        if (parameter != VehicleParameter::None) parameters[parameter] += positive ? gain : -gain;
    }
}

// Gives one row per live setting that the main data lists for display, in the order of m_settings.
// baseParameters picks the value shown and includeUpgrades decides on the delta, independently of
// each other. With a base of 100 and a live value of 130, a row can show 100 with a delta of 30.
std::vector<UIParameter> UnitHangar::GetUIParameters(bool baseParameters, bool includeUpgrades) const {
    const Orv::Settings& base = Unit().settings;
    std::vector<UIParameter> rows;
    for (const auto& [name, live] : m_settings) {
        if (std::ranges::count(m_mainData->DisplayingParameters(), name) == 0) continue;
        const Clamper delta = includeUpgrades ? *live - base[name] : Clamper();
        rows.push_back({.parameterName = name,
                        .value = {0, (baseParameters ? base[name] : *live).Max(), GetMaxParameter(name)},
                        .deltaValue = delta.Max(),
                        .deltaPercent = 1 - delta.Percent()});
    }
    return rows;
}

// Builds all the rows to find one. The result is empty when the setting is not among those
// displayed, even if the unit has a value for it.
std::optional<UIParameter> UnitHangar::GetParameter(Setting setting, bool baseParameter, bool includeUpgrades) const {
    const std::vector<UIParameter> rows = GetUIParameters(baseParameter, includeUpgrades);
    const auto row = std::ranges::find(rows, setting, &UIParameter::parameterName);
    return row != rows.end() ? std::optional(*row) : std::nullopt;
}

// Raises the damage by the shell's factor: 200 with a factor of 0.25 gives 250. A shell that is
// not listed for this unit leaves the damage as it is. A null shell is logged as an error, and the
// first listed shell stands in for it, if there is one.
Clamper UnitHangar::GetDamageByShell(const IConsumable* shell, bool current, bool inBattle) const {
    const Clamper damage = (current ? m_settings : Unit().settings)[Setting::Damage];
    const auto shells = m_mainData->GetConsumablesByUnit(Unit(), EntityType::Ammunition);
    if (!shell) m_logger->Error("GetDamageByShell() Consumable == null");
    const auto listed = shell ? std::ranges::find(shells, shell->ID(), &IUIItem::ID) : shells.begin();
    if (listed == shells.end()) return damage;

    // In battle the factor comes from the very object passed in; otherwise it comes from the
    // catalogue's entry with the same id.
    const IConsumable* used = inBattle && shell ? shell : *listed;
    const Clamper& factor = used->Parameters()[Setting::Damage];
    const Clamper result = damage + damage * factor;
    if (m_logger->IsLogEnabled()) {
        m_logger->Log("GetDamageByShell result {}, inBattle: {}, shellParam: {}", result.ToString(), inBattle, factor.ToString());
    }
    return result;
}

// Gives one row per shell of the unit, so several golden shells yield several rows with the same
// name. The delta is what the live damage has over the damage shown: with a factor of 0.5, a base
// of 200 and a live value of 220, the row shows 300 and a delta of 30. Without baseParameters the
// two are equal and the delta is 0.
std::vector<UIParameter> UnitHangar::GetDamageForUI(bool baseParameters, bool appliedDeltas) const {
    std::vector<UIParameter> rows;
    for (const IConsumableEntity* shell : m_mainData->GetConsumablesByUnit(Unit(), EntityType::Ammunition)) {
        const float damage = GetDamageByShell(shell, !baseParameters, false).Max();
        rows.push_back({.parameterName = shell->IsGolden() ? Setting::DamageGold : Setting::DamageSilver,
                        .value = {0, damage, GetMaxParameter(Setting::Damage)},
                        .deltaValue = appliedDeltas ? GetDamageByShell(shell, true, false).Max() - damage : 0});
    }
    return rows;
}

// Adds the next level's gain to the record's base value, not to the live one, so other modules and
// consumables do not count. A base of 100 and a gain of 15 give 115.
Clamper UnitHangar::GetNextModuleLevelParameter(ModuleType type, Setting setting) {
    const float gain = m_modules[type].NextLevel().parameters[setting].Current();
    return {0, Unit().settings[setting].Current() + gain, m_maximalSettings[setting].Current()};
}

float UnitHangar::GetMaxUpgradedModuleParameter(Setting setting) const {
    float value = Unit().settings[setting].Current();
    for (const auto& module : m_modules.Modules()) {
        // A module that does not affect the setting has no entry and is passed over. Only its top
        // level is added, so a base of 100 with top gains of 10 and 25 gives 135.
        if (const Clamper* gain = module->MaxLevel().parameters.Find(setting)) {
            m_logger->Log("GetMaxUpgradedModuleParameter +{}", gain->Current());
            value += gain->Current();
        }
        m_logger->Log("result {}", value);
    }
    return value;
}

// Collects the gains in preset order and leaves out the attachment type given as exception, which
// lets a caller see the weapon without it. The list is empty when the co-unit has no current
// preset here. An attachment that the main data does not know, or that has no row for the setting,
// is skipped.
std::vector<UnitHangar::AttachmentGain> UnitHangar::AttachmentGains(int coUnitId, Setting setting,
                                                                    WeaponModuleType exception) const {
    std::vector<AttachmentGain> gains;
    const Preset* weapon = m_profile->Presets().GetCurrentPreset(m_id, coUnitId);
    if (!weapon) return gains;
    for (const Preset& preset : weapon->consumablePresets.PresetsList()) {
        if (ConvertIDToWeaponModuleType(preset.ownerID) == exception) continue;
        const IConsumableEntity* attachment = m_mainData->GetConsumableByID(preset.ownerID);
        const auto row = attachment ? attachment->GetParameter(setting, false, false) : std::nullopt;
        if (!row) continue;
        m_logger->Log("Apply consumable {} to counit {} parameter {} {}", preset.ownerID, coUnitId, setting,
                      row->value.ToString());
        gains.push_back({row->value, attachment->CalcFromBaseSettings()});
    }
    return gains;
}

// The value's own upper end is dropped in favour of the main data's, so that bars of different
// units share one scale.
Clamper UnitHangar::AsBar(const Clamper& value, Setting setting) const {
    return {0, value.Current(), m_mainData->GetMaxParameterValue(setting)};
}

Clamper UnitHangar::BareCoUnitParameter(int coUnitId, Setting setting) const {
    m_logger->Log("Unit {} doesn't have coUnit {}, returning base parameter", m_id, coUnitId);
    const ICoUnit* coUnit = m_mainData->GetCoUnitByID(coUnitId);
    // An id that the main data does not know gives a default value instead of an error.
    return AsBar(coUnit ? coUnit->Parameters()[setting] : Clamper(), setting);
}

Clamper UnitHangar::GetUnitFinalParameterValue(int coUnitId, Setting setting, WeaponModuleType exception) const {
    if (!m_installedCoUnits.Has(coUnitId)) return BareCoUnitParameter(coUnitId, setting);
    const std::vector<AttachmentGain> gains = AttachmentGains(coUnitId, setting, exception);
    // No gains give an empty value, not the unit's plain one. GetCoUnitFinalParameterValue differs
    // here and returns the base.
    if (gains.empty()) return {};
    Clamper value = GetParameter(setting, false, true).value_or(UIParameter{}).value;
    // Gains act on the running value, so their order counts: 200 with a fraction of 0.1 and then
    // an amount of 10 gives 230, the other way round 231.
    for (const auto& [gain, isFraction] : gains) isFraction ? value.Multiply(gain.Current() + 1) : value.Summ(gain);
    return AsBar(value, setting);
}

// Starts from the installed co-unit's own parameter, whereas GetUnitFinalParameterValue starts
// from the unit's live one.
Clamper UnitHangar::GetCoUnitFinalParameterValue(int coUnitId, Setting setting, WeaponModuleType exception) const {
    const ICoUnit* coUnit = m_installedCoUnits.GetByID(coUnitId);
    if (!coUnit) return BareCoUnitParameter(coUnitId, setting);
    const Clamper base = coUnit->Parameters()[setting];
    Clamper value = base;
    for (const auto& [gain, isFraction] : AttachmentGains(coUnitId, setting, exception)) {
        // Each fraction is taken of the base and not of the running value, so two of 0.1 on 200
        // give 240, in whatever order. Multiply works on a copy, since the base is needed again
        // for the next gain.
        value.Summ(isFraction ? Clamper(base).Multiply(gain.Current()) : gain);
    }
    return AsBar(value, setting);
}

}  // namespace Orv
