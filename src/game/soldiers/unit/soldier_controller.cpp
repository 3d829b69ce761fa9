/*
 * Drives a living soldier through each frame and answers questions about its state, mostly by
 * forwarding to its parts. The three engine callbacks do nothing before the soldier is initialised
 * or once it is dead, and they move it just on the client that owns its view. Reaction takes bus
 * messages and turns them into consumable use, hit reports or Death. The aiming flag is changed in
 * SetAiming, which the zoom button goes through too. Getters that read the options, movement or
 * aiming part dereference it unchecked, so that part must be set up first.
 */
#include "game/soldiers/unit/soldier_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/character_controller.h"
#include "engine/rooms/network_view.h"
#include "game/combat/aiming/aimer.h"
#include "game/combat/aiming/i_aiming_behaviour.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/messages/death_message.h"
#include "game/contracts/messages/player_disconnected_message.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/helpers/collection_helpers.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/entities/settings_container.h"
#include "game/soldiers/assets/soldier_preloader.h"
#include "game/soldiers/movement/soldier_move_controller.h"
#include "game/soldiers/unit/soldier_options.h"

namespace Orv {

SoldierController::SoldierController() = default;
SoldierController::~SoldierController() = default;

void SoldierController::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Button: {
        const auto button = Unpack<ButtonMessage>(parameters);
        return OnSlotButton(button.key, button.mode);
    }
    case Message::HPChanged: return OnHitPointsChanged(parameters);
    case Message::Death: return Death(Unpack<DeathMessage>(parameters).attackerId.value_or(0));
    // UseConsumable refuses while this flag is set, so the message lets the next consumable
    // through.
    case Message::UpperAnimationEnded: m_isUpperAnimationRunning = false; return;
    case Message::PlayerDisconnected:
        // The message may concern another player, hence the check; -1 stands for no attacker.
        if (Unpack<PlayerDisconnectedMessage>(parameters).playerId == PlayerID()) Death(-1);
        return;
    default: return;
    }
}

void SoldierController::OnFrame() {
    if (!CheckStatus()) return;
    // Copies of other players' soldiers skip the movement but still run NormalUpdate, so their
    // buffs, weapon and aim keep ticking.
    if (OwnsView()) m_moveController->OnUpdate(Time::Delta());
    NormalUpdate();
}

void SoldierController::OnFixedStep() {
    if (CheckStatus() && OwnsView()) m_moveController->OnFixedUpdate();
}

void SoldierController::OnLateFrame() {
    if (CheckStatus() && OwnsView()) m_moveController->OnLateUpdate();
}

void SoldierController::NormalUpdate() {
    // Runs on below zero: 0.01 left and a frame of 0.016 give -0.006. Compare it with zero by
    // order, not by equality.
    m_runCooldownTime -= Time::Delta();
    m_buffController->OnUpdate();
    if (m_currentWeapon) m_currentWeapon->UpdateTick(Time::Delta());
    m_aimingBehaviour->Aiming();
}

void SoldierController::SetAiming(bool isAiming) {
    // A repeated request ends here, so the signal goes out once per change. Leaving the aim needs
    // a weapon that can aim just as entering it does.
    if (isAiming == m_isAiming || !m_currentWeapon || !m_currentWeapon->CanAiming()) return;
    m_isAiming = isAiming;
    m_messageBroker.Publish(AimingChangedSignal{isAiming});
    Aimer()->SetIsVisible(!isAiming);
}

bool SoldierController::CanAim() const {
    return MiscTools::CheckRestriction(m_aimingRestriction);
}

void SoldierController::OnZoomButton(ButtonMode mode) {
    if (mode != ButtonMode::Down || !CanAim() || WeaponIsBusy()) return;
    SetAiming(!m_isAiming);
    // Copies the outcome, not the request: if SetAiming refuses, the flag stays false and no
    // manual zoom is recorded.
    m_isManualZoom = m_isAiming;
}

void SoldierController::SetIsDead(bool isDead) {
    // Must come before the assignment, since it compares with the old state to log changes alone.
    if (isDead != m_isDead) m_logger->Log(*this, "IsDestoyed = {0}", isDead);
    m_isDead = isDead;
    if (isDead) m_isFiring = false;
}

bool SoldierController::IsMainsFriend() const {
    return IsMine() || m_playerListController->AreFriendToMe(PlayerID());
}

bool SoldierController::OwnsView() const {
    // A soldier without a view counts as not owned, so this client neither moves it nor announces
    // its death.
    return m_view && m_view->IsMine();
}

bool SoldierController::WeaponIsBusy() const {
    return m_switching.IsRunning() || (m_currentWeapon && m_currentWeapon->IsReloading());
}

Settings& SoldierController::Settings() {
    if (!m_settingsContainer) m_settingsContainer = Owner().GetOrAddComponent<SettingsContainer>();
    return m_settingsContainer->GetSettings();
}

ISight* SoldierController::Aimer() {
    // The qualifier is needed because inside the class the plain name means this method.
    if (!m_aimer) m_aimer = &Owner().GetOrAddComponent<Orv::Aimer>();
    return m_aimer.Get();
}

UnitClass SoldierController::Class() const {
    return m_options->UnitClass();
}

SceneObject& SoldierController::Body() const {
    return m_options->Body();
}

Vec3 SoldierController::Velocity() const {
    return m_options->CharacterController().Velocity();
}

bool SoldierController::IsGrounded() const {
    return m_moveController->Grounded();
}

bool SoldierController::IsRunning() const {
    return m_moveController->Running();
}

bool SoldierController::IsSprinting() const {
    return m_moveController->Sprinting();
}

const AimPointInfo& SoldierController::AimPoint() const {
    return m_aimingBehaviour->AimPoint();
}

IUnitOptions* SoldierController::UnitOptions() const {
    return m_options.Get();
}

IUnitPreloader* SoldierController::Preloader() const {
    return m_preloader.get();
}

IDamageZoneController* SoldierController::DamageZoneController() const {
    return &m_options->DamageZoneController();
}

ISoldierMoveController* SoldierController::MoveController() const {
    return m_moveController.Get();
}

SoldierModelController* SoldierController::ModelController() const {
    return &m_options->ModelController();
}

}  // namespace Orv
