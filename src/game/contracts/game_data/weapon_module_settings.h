#pragma once

#include "engine/assets/asset.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/game_data/setting.h"
#include "game/foundation/prelude.h"

namespace Orv {

struct Consumable;

/// How an attachment changes one attribute of its weapon.
struct WeaponParameterWithMode {
    /// `Multiply` adds a fraction of the weapon's base value.
    NESTED_ENUM(ParameterMode, Additive, Multiply);

    void Describe(Fields& fields);

    Setting type = Setting::None;
    float value = 0;  ///< Added to the setting, or a factor on it, as `mode` says.
    ParameterMode mode = ParameterMode::Additive;
};

/// What one attachment does, and which weapons it fits.
class WeaponModuleSettings : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Lays the catalogue's record over the authored values.
    void LoadSettings(const Consumable& module);

    int ID() const { return m_id; }
    const std::string& Name() const { return m_moduleName; }
    const std::vector<WeaponParameterWithMode>& WeaponParameters() const { return m_weaponParameters; }
    const std::vector<int>& CompatibleCoUnitsId() const { return m_compatibleCoUnitsId; }
    /// What it adds to an attribute whose base value is `baseValue`.
    float CalculateParameter(Setting parameter, float baseValue) const;

private:
    int m_id = 0;
    std::string m_moduleName;
    std::vector<WeaponParameterWithMode> m_weaponParameters;
    std::vector<int> m_compatibleCoUnitsId;
};

/// An attachment's id tells its type, and its slot on the weapon (-1 for none).
WeaponModuleType ConvertIDToWeaponModuleType(int moduleId);
int ConvertIDToWeaponModuleSlot(int moduleId);

}  // namespace Orv
