/*
 * Directs the battle camera through its states: the own soldier's view, the killer after a death,
 * the winners' ceremony, or none. Messages from the game's senders arrive in Reaction and deaths
 * through the dispatcher; both end in ChangeCameraState, which swaps the active state. SetTarget
 * moves the subscriptions to the watched unit. After a death two timers run in turn, first to show
 * the death and then the killer, and the chain ends by asking for unit selection. A new own unit
 * or the ceremony stops them.
 */
#include "game/soldiers/camera/soldier_camera_behaviour.h"

#include "engine/assets/fields.h"
#include "engine/camera_rig/camera_rig.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/combat/aiming/i_aiming_behaviour.h"
#include "game/combat/aiming/i_sight.h"
#include "game/combat/aiming/set_aimer_event.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/i_winner_pedestal.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"
#include "game/soldiers/input/player_input_controller.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

constexpr int kShotChannel = 2;
constexpr int kHitChannel = 4;
// Hits needed before the camera shakes.
constexpr int kHitsCountForImpulse = 2;
constexpr float kTimeToShowDeath = 1;  ///< Seconds.

}  // namespace

void SoldierCameraBehaviour::Describe(Fields& fields) {
    fields.Required("camera", m_camera);
    fields.Required("rig", m_rig);
    fields.Required("freeLookCamera", m_freeLookCamera);
    fields.Required("firstLookCamera", m_firstLookCamera);
    fields.Required("firstLookZoomCamera", m_firstLookZoomCamera);
    fields.Optional("aimingBattleFOV", m_aimingBattleFOV);
    fields.Required("mask", m_mask);
    fields.Optional("killerShowTime", m_killerShowTime);
    fields.Optional("afterDeathCameraState", m_afterDeathCameraState);
    fields.Optional("defaultForceImpulse", m_defaultForceImpulse);
    fields.Optional("forceImpulseOnZoom", m_forceImpulseOnZoom);
}

void SoldierCameraBehaviour::Inject(Container& services) {
    services.Fill(m_gameController, m_battleController, m_inputController, m_world);
    m_senders = {&services.Get<IGameManager>(), m_gameController, &services.Get<IInput>(), &services.Get<IOptions>()};
}

IWinnerPedestal* SoldierCameraBehaviour::WinnerPedestal() const {
    return m_world->FindComponent<IWinnerPedestal>();
}

void SoldierCameraBehaviour::OnCreated() {
    Owner().SetEulerAngles(Vec3(0));
    // Taken before a state has moved the camera; ChangeCameraState and RequestUnitSelection return
    // to these values.
    m_startView = {CameraTransform().LocalPosition(), CameraTransform().LocalRotation(), m_camera->fieldOfView};
}

void SoldierCameraBehaviour::OnFirstFrame() {
    for (ISender* sender : m_senders) sender->AddSubscriber(*this);
    Dispatcher::Subscribe(EventId::UnitKilled, *this, &SoldierCameraBehaviour::OnUnitKilled);
}

SceneObject& SoldierCameraBehaviour::CameraTransform() const {
    return m_camera->Owner();
}

void SoldierCameraBehaviour::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::Hit) {
        OnHit();
    } else if (message == Message::UnitBattleCreated) {
        auto* unit = parameters.Get<IUnitBehaviour>();
        // Units of other players are also announced here and are ignored.
        if (unit && unit->IsMine()) FollowOwnUnit(*unit);
    } else if (message == Message::WinnersPedestal) {
        // The last death of a battle must not take the view away from the ceremony.
        StopTimers();
        ChangeCameraState(State::WinnersLook);
    }
}

void SoldierCameraBehaviour::ChangeCameraState(State state) {
    // A new state must be added to this list, as the search result below is used without a check.
    SoldierCameraState* const states[] = {&m_firstLook, &m_thirdLook, &m_winnersLook, &m_noLook};
    // The old state stops receiving this camera's events before it is deactivated, and the new one
    // starts only once it is active, so neither gets a message while half set up.
    RemoveSubscriber(*m_state);
    m_state->OnDeactivate();
    // Reset between the two states: a zoom left by the old one is undone, and the new one can
    // still set its own.
    m_camera->fieldOfView = m_startView.fieldOfView;
    m_state = *std::ranges::find(states, state, &SoldierCameraState::CurrentState);
    m_state->OnActivate();
    AddSubscriber(*m_state);
}

void SoldierCameraBehaviour::SetTarget(IUnitBehaviour* target) {
    if (m_subscribedUnit) Unsubscribe(*m_subscribedUnit);
    // The two can part later: OnUnitKilled changes only the target, while the subscriptions stay
    // with the unit recorded here, so that Unsubscribe is given the right one.
    m_currentTarget = m_subscribedUnit = target;
    if (target) Subscribe(*target);
    // Sent after the subscriptions have changed, so the new target hears it and the previous one
    // does not. Null announces that nobody is watched.
    Event(Message::CameraChangeTarget, {m_currentTarget});
}

void SoldierCameraBehaviour::Subscribe(IUnitBehaviour& unit) {
    unit.HPSystem()->AddSubscriber(*this);
    unit.AddSubscriber(*this);
    Broker& broker = unit.UnitContext()->MessageBroker();
    m_signals +=
        broker.Subscribe<WeaponFiredSignal>([this](auto&) { m_rig->GenerateImpulse(kShotChannel, m_defaultForceImpulse); });
    // Remembered for OnHit, which picks the strength of the shake by it.
    m_signals += broker.Subscribe<AimingChangedSignal>([this](auto& signal) { m_isAiming = signal.IsAiming; });
    // The link runs both ways: the unit and its aiming behaviour also receive the events that this
    // camera sends. Unsubscribe must mirror each of these steps.
    AddSubscriber(unit);
    AddSubscriber(*unit.AimingBehaviour());
}

void SoldierCameraBehaviour::Unsubscribe(IUnitBehaviour& unit) {
    unit.HPSystem()->RemoveSubscriber(*this);
    unit.RemoveSubscriber(*this);
    m_signals.Clear();
    RemoveSubscriber(unit);
    RemoveSubscriber(*unit.AimingBehaviour());
}

void SoldierCameraBehaviour::FollowOwnUnit(IUnitBehaviour& unit) {
    SetTarget(&unit);
    ChangeCameraState(State::FirstLook);
    const SetAimerEvent aimer{.sight = unit.Aimer()};
    KelGUI::Event(KelEvent::SetAimer, PackEvent(aimer));
    Event(Message::SetAimer, Pack(aimer));
    m_hitsCount = 0;
    // A new soldier may appear while the last death is still being shown; a timer left running
    // would take the view from him.
    StopTimers();
}

void SoldierCameraBehaviour::OnHit() {
    // The first hit only counts; the second shakes the camera and resets the count. Hits taken
    // while firing still count but do not shake, so after three of them the next hit out of fire
    // shakes at once.
    if (++m_hitsCount < kHitsCountForImpulse || (m_currentTarget && m_currentTarget->IsFiring())) return;
    m_rig->GenerateImpulse(kHitChannel, m_isAiming ? m_forceImpulseOnZoom : m_defaultForceImpulse);
    m_hitsCount = 0;
}

void SoldierCameraBehaviour::OnUnitKilled(const EventInfo& info) {
    const auto hit = ShellHitOf(info);
    // Only the death of the watched unit matters, and the winners' view is not interrupted.
    if (!hit || !m_currentTarget || hit->victimId != m_currentTarget->PlayerID() || CurrentState() == State::WinnersLook) return;
    // A unit that killed itself has no killer to show, and neither has one whose attacker can't be
    // found; both go straight to unit selection.
    IUnitBehaviour* killer = hit->attackerId == hit->victimId ? nullptr : m_battleController->GetUnitByPlayerID(hit->attackerId);
    if (!killer) return RequestUnitSelection();
    // From here the killer's own death matters too. If A is killed by B, and B by C before the
    // timer ends, the target moves on to C, and the running timer then shows C.
    m_currentTarget = killer;
    if (m_deathShowTimer) return;
    // No state follows anyone during the short pause before the killer is shown.
    ChangeCameraState(State::None);
    m_deathShowTimer = After(*this, kTimeToShowDeath, [this] { ShowKiller(); });
}

void SoldierCameraBehaviour::ShowKiller() {
    // The killer may have left during the pause.
    if (!m_currentTarget) return RequestUnitSelection();
    if (m_currentTarget->IsMine()) return;
    ChangeCameraState(m_afterDeathCameraState);
    // A further killer shown while this timer runs does not prolong it.
    if (!m_killerShowTimer) m_killerShowTimer = After(*this, m_killerShowTime, [this] { RequestUnitSelection(); });
}

void SoldierCameraBehaviour::RequestUnitSelection() {
    // Also called from outside the timers, so pending ones are stopped lest they change the view
    // after the selection has opened.
    StopTimers();
    ChangeCameraState(State::None);
    SetTarget(nullptr);
    // Detached from its parent, with the camera back at its starting offset, the object no longer
    // depends on the unit it followed. The field of view was already restored by the change of
    // state.
    Owner().SetParent(nullptr);
    CameraTransform().SetLocalPosition(m_startView.position);
    CameraTransform().SetLocalRotation(m_startView.rotation);
    m_gameController->RequestUnitSelection(WindowShowCause::UnitSelection);
}

void SoldierCameraBehaviour::StopTimers() {
    m_deathShowTimer.Stop();
    m_killerShowTimer.Stop();
}

}  // namespace Orv
