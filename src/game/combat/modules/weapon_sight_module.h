#pragma once

#include "engine/core/signal.h"
#include "game/combat/modules/weapon_module.h"

namespace Engine {
class Renderer;
}

namespace Orv {

/// A sight, which takes the place of the weapon's own.
class WeaponSightModule : public WeaponModule {
public:
    static constexpr int FRONT_SIGHT_MOUNT_NUMBER = 22;

    void Describe(Fields& fields) override;
    void OnModuleInstalled(UnitContext& unitContext) override;

private:
    void OnSwitchedOn() override { ShowFrontSight(false); }
    void OnSwitchedOff() override { ShowFrontSight(true); }
    void ShowFrontSight(bool isShown) const;

    Handle<SceneObject> m_aimCameraPoint;
};

/// A sight that turns into its view through the glass while the player aims.
class WeaponOpticalSightModule final : public WeaponSightModule {
public:
    void Describe(Fields& fields) override;
    void OnModuleInstalled(UnitContext& unitContext) override;
    void OnModuleRemoved() override { m_aiming.End(); }

    bool IsInScope() const { return m_isInScope; }
    void SetIsInScope(bool isInScope);

private:
    void OnCreated() override { ApplyView(); }
    void ApplyView() const;

    Handle<Renderer> m_scopeModeRenderer;
    Handle<Renderer> m_nonScopeModeRenderer;
    Handle<Renderer> m_crosshair;
    float m_toggleValue = 0.5f;  ///< The aiming progress from which the glass is at the eye.

    Handle<UnitContext> m_unitContext;
    Subscription m_aiming;
    bool m_isInScope = false;
};

}  // namespace Orv
