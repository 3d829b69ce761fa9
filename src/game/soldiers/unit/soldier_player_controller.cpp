/*
 * Turns the local player's fire and zoom buttons into shots. Without the hip-fire option a press
 * first raises the weapon, and the shot waits until the aiming time that NormalUpdate adds up
 * reaches the weapon's aim cooldown. Letting go of the trigger or the zoom can set that time back
 * to zero. Setup also connects recoil and vault zones to the movement component.
 */
#include "game/soldiers/unit/soldier_player_controller.h"

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/physics/character_controller.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/input/player_input_controller.h"
#include "game/soldiers/input/weapon_recoil_controller.h"
#include "game/soldiers/movement/soldier_move_controller.h"
#include "game/soldiers/unit/zone_manager.h"

namespace Orv {
void SoldierPlayerController::Inject(Container& services) {
    SoldierController::Inject(services);
    services.Fill(m_playerInputController, m_userOptions);
}

void SoldierPlayerController::InitComponents() {
    SoldierController::InitComponents();
    m_weaponRecoilController = std::make_shared<WeaponRecoilController>(Movement(), MessageBroker(), *this);
    m_playerInputController->Initialize(MessageBroker());

    auto& zones = Movement().CharacterControllerTransform().AddComponent<ZoneManager>();
    zones.JumpOverZoneEntered.Subscribe(*this, [this](CapsuleCollider& zone) {
        Movement().SetCurrentJumpOverZone(JumpOverZone(zone, Movement().CharacterController()));
    });
    zones.JumpOverZoneExited.Subscribe(*this, [this] { Movement().SetCurrentJumpOverZone(std::nullopt); });
}

void SoldierPlayerController::NormalUpdate() {
    SoldierController::NormalUpdate();
    m_weaponRecoilController->OnUpdate(Time::Delta());
    // A soldier who has been aiming long enough already shoots at the first press.
    if (!m_userOptions->HipFire() && Aiming()) m_aimTimer += Time::Delta();
}

void SoldierPlayerController::Fire(ButtonMode mode) {
    if (!CheckStatus() || WeaponIsBusy()) return;
    // A release is handled before CanFire is asked, so the trigger can be let go even when no shot
    // is possible.
    if (mode == ButtonMode::Up) return ReleaseTrigger();
    if (CanFire()) PullTrigger();
}

void SoldierPlayerController::PullTrigger() {
    IUnitWeapon& weapon = *CurrentWeapon();
    if (!weapon.IsMelee() && !m_userOptions->HipFire()) {
        if (CanAim()) SetAiming(true);
        // With a cooldown of 0.25, a call after 0.2 seconds of aiming ends here with the weapon
        // raised, and one after 0.3 seconds fires. Melee weapons and hip fire skip the wait.
        if (m_aimTimer < weapon.Parameters()[Setting::AimCooldown].Current()) return;
    }
    weapon.Fire();
}

void SoldierPlayerController::ReleaseTrigger() {
    SoldierController::Fire(ButtonMode::Up);
    // A manual zoom outlasts the release: aim and timer stay, so the next press need not wait
    // again.
    if (!m_userOptions->HipFire() && Aiming() && !IsManualZoom()) {
        SetAiming(false);
        m_aimTimer = 0;
    }
    m_weaponRecoilController->OnFireStopped();
}

void SoldierPlayerController::OnZoomButton(ButtonMode mode) {
    SoldierController::OnZoomButton(mode);
    if (!IsManualZoom()) m_aimTimer = 0;
}

}  // namespace Orv
