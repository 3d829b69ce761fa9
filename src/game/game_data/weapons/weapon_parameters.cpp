/*
 * Works out a weapon's settings with its attachments applied and keeps them apart from the
 * catalogue entry, which a refresh only reads. Lookups prefer the refreshed value and fall back to
 * the entry.
 */
#include "game/game_data/weapons/weapon_parameters.h"

#include "game/contracts/game_data/i_entity.h"
#include "game/game_data/weapons/i_weapon_module.h"

namespace Orv {

std::string WeaponParameters::WeaponName() const {
    return m_baseInfo->Name();
}

const Clamper& WeaponParameters::operator[](Setting name) const {
    const Clamper* refreshed = m_weaponParameters.Find(name);
    return refreshed ? *refreshed : std::as_const(*m_baseInfo).Parameters()[name];
}

Settings WeaponParameters::AllParameters() const {
    Settings all = m_baseInfo->Parameters();
    all.Replace(m_weaponParameters);
    return all;
}

void WeaponParameters::RefreshParameters(std::span<const Handle<IWeaponModule>> modules) {
    const Settings& base = m_baseInfo->Parameters();
    Settings refreshed = base;
    for (const auto& module : modules) {
        if (!module || !module->Settings()) continue;
        for (const WeaponParameterWithMode& parameter : module->Settings()->WeaponParameters()) {
            Clamper& value = refreshed.Add(parameter.type, refreshed[parameter.type]);
            // Each change is calculated from the base value, not the running sum, so attachments
            // don't compound: base 100 with +10 and -5 gives 105.
            value.Set(value.Current() + module->CalculateParameter(parameter.type, base[parameter.type].Current()), true);
        }
    }
    m_weaponParameters = std::move(refreshed);
    // Emitted after the move, so that listeners read the new values.
    ParametersRefreshed.Emit();
}

}  // namespace Orv
