#pragma once

#include "game/contracts/game_data/weapon_module_settings.h"

namespace Engine {
class SceneObject;
}

namespace Orv {

class UnitContext;

/// An attachment on a weapon in battle.
class IWeaponModule : public virtual Object {
public:
    virtual SceneObject& Transform() const = 0;
    virtual WeaponModuleType Type() const = 0;
    /// Null until they are applied.
    virtual const WeaponModuleSettings* Settings() const = 0;
    virtual void ApplySettings(std::shared_ptr<WeaponModuleSettings> settings) = 0;
    /// What it adds to an attribute whose base value is `baseValue`.
    float CalculateParameter(Setting parameter, float baseValue) const {
        return Settings() ? Settings()->CalculateParameter(parameter, baseValue) : 0;
    }

    virtual void OnModuleInstalled(UnitContext& unitContext) = 0;
    virtual void OnModuleRemoved() = 0;
};

}  // namespace Orv
