/*
 * Works out what a consumable changes on a unit and turns that into rows for the UI. The factors
 * in m_parameters are the common source: ApplyShareOf writes their effect into the unit's live
 * settings, while DeltasOn returns it and leaves the unit alone. Apply and DeltasOn take shares of
 * the values before consumables, so the shares of several consumables add up and do not compound.
 */
#include <algorithm>

#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/game_data/entities/consumable_entity.h"

namespace Orv {

void ConsumableEntity::Apply(IUnitHangar& unit) const {
    ApplyShareOf(unit.UnconsumabledSettings(), unit);
}

void ConsumableEntity::ApplyShareOf(const Settings& reference, IUnitHangar& unit) const {
    Settings& live = unit.Settings();
    for (const auto& [name, share] : m_parameters) {
        const Clamper value = live[name];
        // A live value of zero takes the factor as it stands. Otherwise, with 120 live, 100 in the
        // reference and a share of 0.1, the result is 130 and not 132.
        live.Set(name, value.IsZero() ? *share : value + reference[name] * *share);
    }
}

Clamper ConsumableEntity::GetDelta(Setting name, const Clamper& origValue) const {
    return m_parameters[name] * origValue;
}

float ConsumableEntity::GetUnDelta(Setting name, const Clamper& current, bool origValue) const {
    // Reverses one share: 110 with a factor of 0.1 gives 110 / 1.1 = 100, or -10 when the
    // difference is asked for. This holds only if no other share is in the current value, and the
    // factor must not be -1, which would make the divisor zero.
    const float without = current.Max() / (m_parameters[name].Max() + 1);
    return origValue ? without : without - current.Max();
}

Settings DeltasOn(Settings factors, IUnitHangar& unit) {
    for (const auto& [name, delta] : factors) {
        // Duration keeps its own value even if the unit has an attribute of that name. For the
        // rest, 0.1 on a base of 200 becomes 20, while an attribute at zero leaves 0.1 as it is.
        if (name != Setting::Duration && !unit.Settings()[name].IsZero()) delta->Multiply(unit.UnconsumabledSettings()[name]);
    }
    return factors;
}

Settings ConsumableEntity::GetDeltas(IUnitHangar& unit) const {
    return DeltasOn(m_parameters, unit);
}

Clamper ConsumableEntity::GetRealDamage(IUnitHangar& unit) const {
    return unit.GetDamageByShell(this, true, false);
}

std::optional<UIParameter> ConsumableEntity::GetParameter(Setting setting, bool, bool) const {
    if (!m_parameters.Contains(setting)) return std::nullopt;
    return UIParameter{setting, m_parameters[setting]};
}

std::vector<UIParameter> ConsumableEntity::GetUIParameters(bool unitShared) const {
    const IUnitHangar* unit = m_mainData->SelectedHangarUnit();
    std::vector<UIParameter> rows;
    for (const auto& [name, value] : m_parameters) {
        // The flag chooses between the parameters that the selected unit has and those that it
        // lacks. With no unit selected, true gives no rows and false gives them all.
        if ((unit && unit->Settings().Contains(name)) == unitShared) rows.push_back({name, *value});
    }
    return rows;
}

std::vector<UIParameter> ConsumableEntity::GetUIParameters(bool, bool) const {
    const IUnitHangar* unit = m_mainData->SelectedHangarUnit();
    if (EntityType() != Orv::EntityType::Provision || !unit) return GetUIParameters(true);
    std::vector<UIParameter> rows;
    for (const auto& [name, factor] : m_parameters) {
        const Clamper* own = unit->UnconsumabledSettings().Find(name);
        // An own value of 100 with a factor of 0.2 shows 100 and adds 20, and the bar's end is
        // raised to 120 if it was lower. When the attribute is missing or zero, the row starts at
        // 1 and adds the factor itself, 0.2.
        const Clamper base = own && !own->IsZero() ? *own : Clamper(0, 1, 1);
        const float added = own && !own->IsZero() ? (*factor * base).Current() : factor->Current();
        rows.push_back({.parameterName = name,
                        .value = {0, base.Current(), std::max(base.Max(), base.Current() + added)},
                        .deltaValue = added});
    }
    return rows;
}

std::vector<IConsumableEntity*> ConsumableEntity::ShellsOf(const IUnitHangar& unit) const {
    return m_mainData->GetConsumablesByUnit(unit.Unit(), Orv::EntityType::Ammunition);
}

UIParameter ConsumableEntity::DamageRow(const IConsumable& shell, const Clamper& damage) const {
    // The bar's end comes from the selected unit, not from the one whose damage was measured, and
    // is 0 without a selection.
    const IUnitHangar* selected = m_mainData->SelectedHangarUnit();
    return {shell.IsGolden() ? Setting::DamageGold : Setting::DamageSilver,
            {damage.Max(), selected ? selected->GetMaxParameter(Setting::Damage) : 0}};
}

std::vector<UIParameter> ConsumableEntity::GetDamage(IUnitHangar& unit) const {
    std::vector<UIParameter> rows;
    for (const IConsumableEntity* shell : ShellsOf(unit)) {
        // Ammunition shows its own row alone; other kinds get a row for each shell of the unit.
        if (EntityType() == Orv::EntityType::Ammunition && shell != this) continue;
        const Clamper damage = shell->GetRealDamage(unit);
        UIParameter& row = rows.emplace_back(DamageRow(*shell, damage));
        // The division gives the change as a fraction, 5 / 50 = 0.1, and is skipped for a shell
        // without damage.
        if (damage.Max() != 0) row.deltaPercent = GetDelta(Setting::Damage, damage).Max() / damage.Max();
        // The sign of the zero tells the window that the unit has this already.
        if (unit.GetConsumableStatus(m_id) == Orv::Status::Bought) row.deltaValue = -0.0f;
    }
    return rows;
}

}  // namespace Orv
