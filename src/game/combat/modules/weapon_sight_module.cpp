/*
 * Hands the unit the camera point of an installed sight and hides the weapon's front sight while
 * the module is on. The optical kind also follows the aiming progress and swaps its renderers when
 * the scope state changes.
 */
#include "game/combat/modules/weapon_sight_module.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"

namespace Orv {

void WeaponSightModule::Describe(Fields& fields) {
    WeaponModule::Describe(fields);
    fields.Required("aimCameraPoint", m_aimCameraPoint);
}

void WeaponSightModule::OnModuleInstalled(UnitContext& unitContext) {
    WeaponModule::OnModuleInstalled(unitContext);
    unitContext.MessageBroker().Publish(ModuleAimCameraPointChangeSignal{m_aimCameraPoint});
    // Works only after the base call above has mounted the sight, since the front sight is found
    // through the mount manager.
    ShowFrontSight(false);
}

void WeaponSightModule::ShowFrontSight(bool isShown) const {
    if (SceneObject* frontSight = CarrierOfPoint(FRONT_SIGHT_MOUNT_NUMBER)) frontSight->SetActive(isShown);
}

void WeaponOpticalSightModule::Describe(Fields& fields) {
    WeaponSightModule::Describe(fields);
    fields.Required("scopeModeRenderer", m_scopeModeRenderer);
    fields.Required("nonScopeModeRenderer", m_nonScopeModeRenderer);
    fields.Required("crosshair", m_crosshair);
    fields.Optional("toggleValue", m_toggleValue);
}

void WeaponOpticalSightModule::OnModuleInstalled(UnitContext& unitContext) {
    WeaponSightModule::OnModuleInstalled(unitContext);
    m_unitContext = unitContext;
    // The threshold itself counts as in scope: with the default, 0.49 is out and 0.5 is in.
    m_aiming = unitContext.MessageBroker().Subscribe<AimingProgressChangeSignal>(
        [this](const auto& aiming) { SetIsInScope(aiming.Progress >= m_toggleValue); });
}

void WeaponOpticalSightModule::SetIsInScope(bool isInScope) {
    // The exchange stores the new state and returns the old one, so the repeated signals of one
    // aiming motion touch the renderers only when the threshold is crossed.
    if (std::exchange(m_isInScope, isInScope) != isInScope) ApplyView();
}

void WeaponOpticalSightModule::ApplyView() const {
    // Outside first person the plain renderer stays on even at full aim. Before installation there
    // is no context, so the first call from OnCreated also gives the plain view.
    const bool isScopeView = m_isInScope && m_unitContext && m_unitContext->CurrentLookMode() == ModelLookModeType::FirstLook;
    m_scopeModeRenderer->SetEnabled(isScopeView);
    m_crosshair->SetEnabled(isScopeView);
    m_nonScopeModeRenderer->SetEnabled(!isScopeView);
}

}  // namespace Orv
