/*
 * Merges an attachment's authored parameters with its catalogue record and works out what they add
 * to a weapon's attributes. `Describe` reads the authored part, and `LoadSettings` then supplies
 * the name, the fitting weapons and the overriding values that `CalculateParameter` uses. The free
 * functions derive slot and type from the id alone.
 */
#include "game/contracts/game_data/weapon_module_settings.h"

#include "engine/assets/fields.h"
#include "game/contracts/game_data/consumable.h"
#include "game/contracts/game_data/i_co_unit.h"

namespace Orv {
namespace {

using Mode = WeaponParameterWithMode::ParameterMode;

constexpr int kFirstSlot = 30;
constexpr int kIdsPerSlot = 100;
// Indexed by slot minus `kFirstSlot`, so the order matters; its length also sets the last valid
// slot, 39.
constexpr WeaponModuleType kTypeBySlot[] = {
    WeaponModuleType::Muzzle, WeaponModuleType::Casing,    WeaponModuleType::Sight,    WeaponModuleType::Laser,
    WeaponModuleType::Stock,  WeaponModuleType::HandlePad, WeaponModuleType::Magazine, WeaponModuleType::Handle,
    WeaponModuleType::Perk,   WeaponModuleType::None,
};

}  // namespace

void WeaponParameterWithMode::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("value", value);
    fields.Optional("mode", mode);
}

void WeaponModuleSettings::Describe(Fields& fields) {
    fields.Required("id", m_id);
    fields.Optional("weaponParameters", m_weaponParameters);
}

void WeaponModuleSettings::LoadSettings(const Consumable& module) {
    m_id = module.id;
    m_moduleName = module.name;
    m_compatibleCoUnitsId.clear();
    for (const ICoUnit* weapon : module.coUnits) m_compatibleCoUnitsId.push_back(weapon->ID());

    OrderedMap<Setting, WeaponParameterWithMode> parameters;
    // Authored values go in first so that the catalogue's replace them by setting. The merged list
    // is stored back, so on a second call it counts as authored, and settings absent from the new
    // record remain.
    for (const auto& authored : m_weaponParameters) parameters.Set(authored.type, authored);
    const Mode mode = module.calcFromBaseSettings ? Mode::Multiply : Mode::Additive;
    for (const auto& [name, value] : module.Settings()) parameters.Set(name, {name, value->Current(), mode});
    m_weaponParameters = parameters.Values();
}

// Returns the change, not the new total: for a base of 200, `Multiply` with 0.1 gives 20 and
// `Additive` with 5 gives 5.
float WeaponModuleSettings::CalculateParameter(Setting parameter, float baseValue) const {
    const auto entry = std::ranges::find(m_weaponParameters, parameter, &WeaponParameterWithMode::type);
    if (entry == m_weaponParameters.end()) return 0;
    return entry->mode == Mode::Multiply ? entry->value * baseValue : entry->value;
}

WeaponModuleType ConvertIDToWeaponModuleType(int moduleId) {
    const int slot = ConvertIDToWeaponModuleSlot(moduleId);
    return slot < 0 ? WeaponModuleType::None : kTypeBySlot[slot - kFirstSlot];
}

int ConvertIDToWeaponModuleSlot(int moduleId) {
    // Id 3215 gives slot 32, a `Sight`. Ids below 3000 are raised to slot 30, and those from 4000
    // on give -1.
    const int slot = std::max(moduleId / kIdsPerSlot, kFirstSlot);
    return slot < kFirstSlot + std::ssize(kTypeBySlot) ? slot : -1;
}

}  // namespace Orv
