/*
 * Turns the noises of enemies into temporary detections. Initialize fixes the hearing factor and
 * waits for units to join; each enemy that joins has its steps, jumps, shots and reloads
 * subscribed to through its own broker. Every noise goes through OnNoise, which checks the
 * distance, reports the enemy and sets a deadline. OnFrame withdraws the detection from the team
 * manager once the deadline has passed without a newer noise.
 */
#include "game/soldiers/assets/soldier_sound_listener.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_joined_battle.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

void SoldierSoundListener::Describe(Fields& fields) {
    fields.Optional("walkListenDistance", m_walkListenDistance);
    fields.Optional("runListenDistance", m_runListenDistance);
    fields.Optional("shotListenDistance", m_shotListenDistance);
    fields.Optional("reloadListenDistance", m_reloadListenDistance);
    fields.Optional("displayTimeByListen", m_displayTimeByListen);
}

void SoldierSoundListener::Inject(Container& services) {
    services.Fill(m_teamManager, m_classIndicators);
}

void SoldierSoundListener::Initialize(IBattleController& battleController, IUnitBehaviour& soldier) {
    m_battleController = &battleController;
    m_currentSoldier = soldier;
    const Clamper* reach = soldier.Settings().Find(Setting::Radius);
    // A share of 0.25 gives 1.25, so a walk heard at 5 metres is heard at 6.25. A negative share
    // counts as 0 and cannot shorten the distance; soldiers that are not the player's own keep 1.
    m_reach = soldier.IsMine() && reach ? 1 + std::max(0.0, static_cast<double>(reach->Current())) : 1;
    Dispatcher::Subscribe(EventId::UnitJoinedBattle, *this, [this](const UnitJoinedBattle& joined) {
        IUnitBehaviour* unit = m_battleController->GetUnitByPlayerID(joined.playerId);
        // Friends of the player's unit are left out, as are units that have no context yet, since
        // ListenTo needs its broker.
        if (unit && unit->UnitContext() && !unit->IsMainsFriend()) ListenTo(*unit);
    });
}

void SoldierSoundListener::ListenTo(IUnitBehaviour& enemy) {
    // The broker is the enemy's own, so the enemy lives whenever these are called.
    Broker& broker = enemy.UnitContext()->MessageBroker();
    broker.Subscribe<UnitStepSignal>(*this, [this, &enemy](auto&) { OnStep(enemy); });
    // A jump is as loud as running.
    broker.Subscribe<Jumped>(*this, [this, &enemy](auto&) { OnNoise(enemy, m_runListenDistance); });
    broker.Subscribe<WeaponFiredSignal>(*this, [this, &enemy](auto&) { OnNoise(enemy, m_shotListenDistance); });
    broker.Subscribe<WeaponStartReloadSignal>(*this, [this, &enemy](auto&) { OnNoise(enemy, m_reloadListenDistance); });
}

void SoldierSoundListener::OnStep(IUnitBehaviour& enemy) {
    using enum SoldierMoveState;
    // The state is read when the step sounds, so a change of pace takes effect with the next step.
    // Steps in a state other than these three make no noise.
    const SoldierMoveState state = enemy.MoveController()->CurrentState();
    if (state == Walk) OnNoise(enemy, m_walkListenDistance);
    if (state == Run || state == Sprint) OnNoise(enemy, m_runListenDistance);
}

void SoldierSoundListener::OnNoise(IUnitBehaviour& enemy, double range) {
    const double reach = range * m_reach;
    // Compares squares to spare the root; an enemy exactly at the limit is heard.
    if (SqrLength(enemy.Transform().Position() - Owner().Position()) > reach * reach) return;
    enemy.SetMarkedStatus(true, true);
    m_teamManager->UnitDetected(&enemy, m_currentSoldier.Get(), IndicationReason::Listened);
    m_classIndicators->UnitDetected(&enemy, m_currentSoldier.Get());
    // A new noise replaces the deadline. With a display time of 2 seconds, noises at 10 and 11.5
    // keep the enemy shown until 13.5.
    m_heardUntil.Set(enemy.PlayerID(), Time::Now() + m_displayTimeByListen);
}

void SoldierSoundListener::OnFrame() {
    for (const int playerId : m_heardUntil.Keys()) {
        // The detection ends in the first frame at or after the deadline.
        if (Time::Now() < m_heardUntil.At(playerId)) continue;
        m_heardUntil.Erase(playerId);
        m_teamManager->UnitUndetected(m_battleController->GetUnitByPlayerID(playerId), m_currentSoldier.Get());
    }
}

}  // namespace Orv
