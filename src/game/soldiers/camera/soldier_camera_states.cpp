/*
 * Switches the battle camera's virtual cameras on and off and points them at the current target.
 * The first and third looks subscribe when they are activated, and deactivation ends those
 * subscriptions and disables their cameras, so the two calls belong in pairs. The first look
 * raises its zoom camera on the target's aiming signal, while the third look feeds the player's
 * turn to an orbit camera. The winners' look moves the camera's holder itself.
 */
#include "game/soldiers/camera/soldier_camera_states.h"

#include "engine/camera_rig/virtual_camera.h"
#include "game/combat/weapons/modular_weapon.h"
#include "game/contracts/battle/i_winner_pedestal.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/camera/soldier_camera_behaviour.h"
#include "game/soldiers/input/player_input_controller.h"

namespace Orv {

void SoldierFirstLookCameraState::OnActivate() {
    const IUnitBehaviour& target = *m_camera.CurrentTarget();
    m_model = target.UnitOptions()->ModelController();
    m_model->SetModelLookMode(ModelLookModeType::FirstLook);
    m_aiming = target.UnitContext()->MessageBroker().Subscribe<AimingChangedSignal>(
        [this](auto& signal) { OnAimingChanged(signal.IsAiming); });
    m_camera.FirstLookCamera().follow = m_model->FirstLookTransform();
    m_camera.FirstLookCamera().SetEnabled(true);
}

void SoldierFirstLookCameraState::OnDeactivate() {
    m_camera.FirstLookCamera().SetEnabled(false);
    m_camera.FirstLookZoomCamera().SetEnabled(false);
    // The model can be gone by now, while the cameras and the subscription still have to be shut
    // down.
    if (m_model) m_model->SetModelLookMode(ModelLookModeType::ThirdLook);
    m_aiming.End();
}

void SoldierFirstLookCameraState::OnAimingChanged(bool isAiming) {
    const auto* weapon = dynamic_cast<const ModularWeapon*>(m_camera.CurrentTarget()->CurrentWeapon());
    if (!weapon) return;
    VirtualCamera& zoom = m_camera.FirstLookZoomCamera();
    // The weapon's delta shifts the base angle: 25 degrees with a delta of -5 gives 20. Both are
    // read at each aiming signal, so the weapon then in hand decides.
    zoom.fieldOfView = m_camera.AimingBattleFOV() + weapon->Parameters()[Setting::AimingFOVDelta].Current();
    zoom.follow = weapon->ModuleAimCameraPoint() ? weapon->ModuleAimCameraPoint() : &m_model->FirstLookTransform();
    zoom.SetEnabled(isAiming);
}

void SoldierThirdLookCameraState::OnActivate() {
    OrbitCamera& orbit = m_camera.FreeLookCamera();
    orbit.follow = orbit.lookAt = m_camera.CurrentTarget()->Transform();
    orbit.SetEnabled(true);
    m_turning =
        m_camera.InputController().RotationAxisChanged.Subscribe([this](Vec2 turn) { m_camera.FreeLookCamera().input = turn; });
}

void SoldierThirdLookCameraState::OnDeactivate() {
    OrbitCamera& orbit = m_camera.FreeLookCamera();
    m_turning.End();
    orbit.SetEnabled(false);
    orbit.follow = orbit.lookAt = nullptr;
}

void SoldierWinnersCamera::OnActivate() {
    const auto* pedestal = dynamic_cast<Component*>(m_camera.WinnerPedestal());
    if (!pedestal) return;
    m_camera.CameraHolderTransform().SetParent(&pedestal->Owner());
    for (SceneObject* part : {&m_camera.CameraHolderTransform(), &m_camera.CameraTransform()}) {
        // Offsets left from an earlier look would otherwise carry over and shift the view away
        // from the pedestal.
        part->SetLocalPosition(Vec3(0));
        part->SetLocalEulerAngles(Vec3(0));
    }
}

}  // namespace Orv
