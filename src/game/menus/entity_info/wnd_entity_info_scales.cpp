/*
 * Fills the bar rows for units, weapons, weapon modules and the full unit, measuring values
 * against the highest ones among comparable entities. The setters build a table of ceilings per
 * setting, put them on the bars as maximums, hand the rows to CreateParameter in rising order and
 * trim the surplus. Selections and filters are read from the UI layer on each call. A setter that
 * returns early for a missing entity or unit leaves the earlier rows standing.
 */
#include "engine/canvas/rect_transform.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/menus/entity_info/wnd_entity_info.h"
#include "game/profile/vehicle_module.h"
#include "game/server_link/assets/asset_manager.h"
#include "game/ui_layer/tools/entity_kinds.h"

namespace Orv {
namespace {

void Raise(ScaleTable& scale, Setting setting, float value) {
    float& ceiling = scale[setting];
    ceiling = std::max(ceiling, value);
}

const IUIEntity* OwnOfType(IUI& ui, EntityType type) {
    const std::vector<IUIEntity*> carried = ui.UnitCoUnits();
    const auto own = std::ranges::find(carried, type, &IUIEntity::EntityType);
    return own != carried.end() ? *own : nullptr;
}

}  // namespace

ScaleTable WndEntityInfo::FindMaxUnitParametersValues(const std::vector<Setting>& source, const std::vector<IUIUnit*>& units,
                                                      bool baseParam) const {
    ScaleTable scale;
    for (const Setting s : source) {
        // Gives the setting an entry even when no unit has it, and keeps the ceiling from falling
        // below 0.
        scale[s] = 0;
        for (const IUIUnit* unit : units) {
            if (const auto p = unit->GetParameter(s, baseParam, false)) Raise(scale, s, p->value.Current());
        }
    }
    return scale;
}

std::vector<IUIUnit*> WndEntityInfo::FactionUnits() {
    std::vector<IUIUnit*> units;
    for (IUIUnit* unit : ui->AllUnits()) {
        if (!unit->IsHidden() && unit->Bloc() == ui->Filters().faction) units.push_back(unit);
    }
    std::ranges::stable_sort(units, {}, &IUIUnit::ID);
    IUIUnit* current = ui->CurrentUnit();
    // The current unit joins even when it is hidden or of another faction; otherwise its own value
    // could lie above the ceiling.
    if (current && std::ranges::count(units, current) == 0) units.push_back(current);
    return units;
}

void WndEntityInfo::SetParametersUnit(const std::vector<Setting>& parameters, const IUIEntity* shown, const IUIEntity* compared) {
    if (!shown) return Log::Error("entity is NULL");
    const ScaleTable scale = FindMaxUnitParametersValues(parameters, FactionUnits(), false);
    // A parameter that the shown unit lacks leaves no empty row behind.
    int i = 0;
    for (const Setting s : SortParameters(parameters)) {
        const auto p = shown->GetParameter(s, false, false);
        if (!p) continue;
        Clamper bar = p->value;
        bar.SetMax(scale.ValueOr(s, 0));
        // A compared unit without the attribute leaves the row without a comparison.
        const auto q = compared ? compared->GetParameter(s, false, false) : std::nullopt;
        if (!q) {
            CreateParameter(i++, s, bar, bar.Current(), 0);
            continue;
        }
        Clamper other = q->value;
        other.SetMax(scale.ValueOr(s, 0));
        // The compared figure sets the bar and the shown one the text, so the strip spans the gap
        // between them.
        CreateParameter(i++, s, other, bar.Current(), bar.Current() - other.Current());
    }
    TrimRows(m_items, i);
}

ScaleTable WndEntityInfo::FindMaxCoUnitParametersValues(const std::vector<Setting>& parameters) {
    EntityType type = ui->CurrentEntityType();
    // Stays empty for a type that the switch does not name. Then no entry of Weapons passes the
    // filter, and just an item that the unit carries can become a candidate.
    std::optional<CoUnitType> kind;
    switch (type) {
    // A module is measured against main weapons. The type itself has to change, not only the kind,
    // because OwnOfType searches by it further down.
    case EntityType::WeaponModule: type = EntityType::WeaponMain; [[fallthrough]];
    case EntityType::WeaponMain: kind = WeaponTypeOfTab(ui->Filters().mainWeapon); break;
    case EntityType::WeaponAdditional: kind = CoUnitType::Pistol; break;
    case EntityType::WeaponMelee: kind = CoUnitType::Knife; break;
    default: break;
    }
    const IUIUnit* unit = ui->CurrentUnit();
    std::vector<const IUIEntity*> candidates;
    for (const IUIEntity* entity : ui->Weapons()) {
        const auto* weapon = dynamic_cast<const ICoUnit*>(entity);
        if (!kind || !weapon || weapon->Type() != *kind || weapon->IsHidden() || !unit) continue;
        if (std::ranges::count(weapon->AvailableUnits(), unit->ID()) > 0) candidates.push_back(entity);
    }
    const IUIEntity* own = OwnOfType(*ui, type);
    // The carried weapon counts even when the filters above dropped it, so the ceiling also covers
    // what the unit holds.
    if (own && std::ranges::count(candidates, own) == 0) candidates.push_back(own);

    ScaleTable scale;
    for (const Setting s : parameters) {
        scale[s] = 0;
        // Final values are worked out per unit, so without one the ceilings stay 0.
        if (!unit) continue;
        for (const IUIEntity* weapon : candidates) {
            Raise(scale, s, unit->GetCoUnitFinalParameterValue(weapon->ID(), s, WeaponModuleType::None).Current());
        }
    }
    return scale;
}

void WndEntityInfo::SetParametersCoUnit(const std::vector<Setting>& parameters, const IUIEntity* shown,
                                        const IUIEntity* compared) {
    const ScaleTable scale = FindMaxCoUnitParametersValues(parameters);
    if (!shown) return Log::Error("Entity is NULL");
    const IUIUnit* unit = ui->CurrentUnit();
    if (!unit) return;
    const std::vector<Setting> sorted = SortParameters(parameters);
    // Here each setting gets a row, unlike in SetParametersUnit, so i serves as both the setting's
    // position and the row's index.
    for (int i = 0; i < std::ssize(sorted); ++i) {
        const Setting s = sorted[i];
        Clamper bar = unit->GetCoUnitFinalParameterValue(shown->ID(), s, WeaponModuleType::None);
        bar.SetMax(scale.ValueOr(s, 0));
        if (!compared) {
            CreateParameter(i, s, bar, bar.Current(), 0);
            continue;
        }
        Clamper other = unit->GetCoUnitFinalParameterValue(compared->ID(), s, WeaponModuleType::None);
        other.SetMax(scale.ValueOr(s, 0));
        CreateParameter(i, s, other, bar.Current(), bar.Current() - other.Current());
    }
    TrimRows(m_items, sorted.size());
}

// Returns the weapon's value with `module` fitted, and through `delta` the change from its present
// value `all`. `rest` is asked for with the module's own slot type, and the module's contribution
// is added to it. With rest 50, a contribution of 10 and all 55, the result is 60 and delta is 5.
Clamper WndEntityInfo::GetWeaponModuleParameter(const IUIEntity& module, Setting setting, float& delta) {
    const IUIEntity* weapon = ui->CurrentWeapon();
    const IUIUnit* unit = ui->CurrentUnit();
    if (!weapon || !unit) {
        // Written on this path too, so that the caller's row shows no difference.
        delta = 0;
        return {};
    }
    const auto own = module.GetParameter(setting, false, false);
    const float mine = own ? own->value.Current() : 0;
    const float all = unit->GetCoUnitFinalParameterValue(weapon->ID(), setting, WeaponModuleType::None).Current();
    const WeaponModuleType kind = ConvertIDToWeaponModuleType(module.ID());
    const float rest = unit->GetCoUnitFinalParameterValue(weapon->ID(), setting, kind).Current();
    const auto base = weapon->GetParameter(setting, true, false);
    const auto* consumable = dynamic_cast<const IConsumable*>(&module);
    // A module that calculates from base settings holds a share of the weapon's base value: 0.25
    // of a base of 40 contributes 10. Otherwise its figure is the contribution itself.
    const float contribution =
        consumable && consumable->CalcFromBaseSettings() ? (base ? base->value.Current() : 0) * mine : mine;
    delta = contribution + rest - all;
    // This maximum is provisional: SetWeaponModuleParameters overwrites it, and
    // FindMaxModuleParametersValues reads the current value alone.
    return {0, contribution + rest, m_mainData->GetMaxParameterValue(setting)};
}

ScaleTable WndEntityInfo::FindMaxModuleParametersValues(const std::vector<Setting>& parameters) {
    const IUIEntity* weapon = ui->CurrentWeapon();
    std::vector<const IUIEntity*> candidates;
    for (const IUIEntity* entity : ui->Consumables()) {
        // The ceiling comes from modules a player could fit now: visible, already out, of the slot
        // type chosen in the filter, accepting the current weapon and having a config asset.
        if (entity->IsHidden() || entity->IsComingSoon() || entity->EntityType() != EntityType::WeaponModule) continue;
        if (ConvertIDToWeaponModuleType(entity->ID()) != ui->Filters().weaponModule) continue;
        const IConsumableEntity* record = m_mainData->GetConsumableByID(entity->ID());
        if (!record || !weapon || std::ranges::count(record->CoUnits(), weapon->ID(), &ICoUnit::ID) == 0) continue;
        if (AssetManager::FindLocationByIdInGroup<WeaponModulesConfig>(AddressableLabel::WeaponModulesConfig, entity->ID()))
            candidates.push_back(entity);
    }
    ScaleTable scale;
    for (const Setting s : parameters) {
        scale[s] = 0;
        for (const IUIEntity* module : candidates) {
            float delta = 0;
            Raise(scale, s, GetWeaponModuleParameter(*module, s, delta).Current());
        }
    }
    return scale;
}

void WndEntityInfo::SetWeaponModuleParameters(const std::vector<Setting>& parameters) {
    const IUIEntity* module = ui->CurrentEntity();
    if (!module) return;
    ScaleTable scale = FindMaxCoUnitParametersValues(parameters);
    // A module can lift the weapon above the ceiling found among weapons, so the higher of the two
    // wins: 70 from weapons and 85 from modules gives 85.
    for (const auto& [s, ceiling] : FindMaxModuleParametersValues(parameters)) {
        if (scale.Contains(s) && ceiling > scale[s]) scale[s] = ceiling;
    }
    const std::vector<Setting> sorted = SortParameters(parameters);
    for (int i = 0; i < std::ssize(sorted); ++i) {
        const Setting s = sorted[i];
        float delta = 0;
        Clamper bar = GetWeaponModuleParameter(*module, s, delta);
        // Steps back from the fitted value to the present one for the bar; the call below adds
        // delta again for the text. A result of 60 with delta 5 gives a bar at 55 and the text 60.
        bar.SetCurrent(bar.Current() - delta);
        bar.SetMax(scale.ValueOr(s, 0));
        CreateParameter(i, s, bar, bar.Current() + delta, delta);
    }
    TrimRows(m_items, sorted.size());
}

// Gathers rows in three passes: the parameters of the module at `index`, then the weapon's values,
// added to a matching row or appended, then the unit's final values. An index outside the modules,
// such as -1, starts with no rows, and the weapon's settings are then the only ones listed.
void WndEntityInfo::SetFullUnitParameters(int index) {
    IUIUnit* unit = ui->CurrentUnit();
    const IUIEntity* weapon = ui->LastSelectedOwnedWeapon();
    if (!unit) return;
    const ScaleTable faction = FindMaxUnitParametersValues(m_parametersUnit, FactionUnits(), false);
    const ScaleTable base = FindMaxUnitParametersValues(m_parametersUnit, {unit}, true);
    const auto modules = ui->UnitModules();
    OrderedMap<Setting, float> ceiling;
    for (const auto& module : modules) {
        // Falls back on `value` rather than 0, so a setting whose upgrades are all negative keeps
        // the highest of them.
        for (const auto& [s, value] : module->GetMaxUpgradeValue()) ceiling[s] = std::max(ceiling.ValueOr(s, value), value);
    }

    std::vector<UIParameter> rows;
    if (index >= 0 && index < std::ssize(modules)) {
        for (const UIParameter& entry : modules[index]->UIParameters()) {
            rows.push_back({.parameterName = entry.parameterName,
                            .value = {0, entry.value.Current(), m_mainData->GetMaxParameterValue(entry.parameterName)},
                            .deltaValue = entry.deltaValue});
        }
    }
    // Sorting comes before the weapon pass, so weapon settings without a match stay at the end in
    // the order of m_parametersWeapon.
    rows = SortParameters(rows);
    // The pointer holds until the next push_back, which may move the rows, so each use looks it up
    // afresh.
    const auto rowOf = [&rows](Setting s) {
        const auto row = std::ranges::find(rows, s, &UIParameter::parameterName);
        return row != rows.end() ? &*row : nullptr;
    };
    const int weaponId = weapon ? weapon->ID() : kNone;
    for (const Setting s : m_parametersWeapon) {
        const Clamper w = unit->GetCoUnitFinalParameterValue(weaponId, s, WeaponModuleType::None);
        if (UIParameter* row = rowOf(s)) {
            row->value.Summ(w);
        } else {
            rows.push_back({.parameterName = s, .value = w});
        }
    }
    for (const Setting s : m_parametersUnit) {
        const Clamper v = unit->GetUnitFinalParameterValue(weaponId, s, WeaponModuleType::None);
        UIParameter* row = rowOf(s);
        // Replaces what the row has gathered instead of adding to it. A final value of 0 or less
        // changes nothing, and a setting without a row gets none.
        if (v.Current() > 0 && row) row->value.SetCurrent(v.Current());
    }
    for (UIParameter& row : rows) {
        const Setting s = row.parameterName;
        // A setting with upgrades is scaled to the highest upgrade on top of the unit's base
        // value: 30 and 100 give 130. Others take the faction's ceiling, and a setting found in
        // neither keeps the maximum it already has.
        if (ceiling.ValueOr(s, 0) != 0) {
            row.value.SetMax(ceiling.ValueOr(s, 0) + base.ValueOr(s, 0));
        } else if (faction.Contains(s)) {
            row.value.SetMax(faction.ValueOr(s, 0));
        }
    }
    for (int i = 0; i < std::ssize(rows); ++i) {
        CreateParameter(i, rows[i].parameterName, rows[i].value, rows[i].value.Current(), rows[i].deltaValue);
    }
    TrimRows(m_items, rows.size());
    m_itemsParent->Rect().ForceLayout();
}

}  // namespace Orv
