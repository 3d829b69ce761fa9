/*
 * Spreads the spotting and destruction of units through the room by remote calls. The public
 * methods check the units on this client and send plain ids, and the receivers look the units up
 * again by player id. A Destroy or Drown message leads to UnitDestroyed, whose call goes to all
 * and becomes UnitBattleDestroyed on each client that finds the unit. The first frame ties both
 * call names to their receivers.
 */
#include "game/battle/teams/tank_list_controller.h"

#include "engine/inject/container.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/unit_destroyed_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {
namespace {

constexpr auto kSetVisibleCall = "SetVisibleReceive";
constexpr auto kUnitDestroyedCall = "UnitDestroyedNet";
constexpr int kNobody = -1;
constexpr int kSpotted = 1;

}  // namespace

void TankListController::Inject(Container& services) {
    services.Fill(m_ui, m_teamManager, m_gameController, m_battleController);
}

void TankListController::OnFirstFrame() {
    PhotonView().AddRemoteCall(kSetVisibleCall, *this, &TankListController::SetVisibleReceive);
    PhotonView().AddRemoteCall(kUnitDestroyedCall, *this, &TankListController::UnitDestroyedNet);
    AddSubscriber(*m_ui);
    m_gameController->AddSubscriber(*this);
}

void TankListController::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::Destroy && message != Message::Drown) return;
    // A message without a victim sends nothing.
    if (const auto* unit = UnitDestroyedMessage::FromParameters(parameters).victim)
        UnitDestroyed(unit->PlayerID(), unit->Data().unitId);
}

void TankListController::UnitDetected(IUnitBehaviour* detected, IUnitBehaviour* performer) {
    // Only a living enemy that is not yet detected is reported, so a unit already in sight causes
    // no further calls.
    if (!detected || !performer || detected->IsDetected() || detected->IsDead() || detected->Team() == performer->Team()) return;
    PhotonView().Call(kSetVisibleCall, Receivers::Others, {detected->PlayerID(), performer->PlayerID(), kSpotted});
}

void TankListController::UnitUndetected(IUnitBehaviour* target, int detectability) {
    // Only the client that handles the unit's events as its own sends the call.
    if (!target || !target->IsMineForEvents()) return;
    // A bot that is no longer spotted is updated on the sender too: detectability 0 for a bot goes
    // to all, while 1, or any value for a player's unit, goes to the others.
    const bool appliesHere = target->IsBot() && detectability != kSpotted;
    PhotonView().Call(kSetVisibleCall, appliesHere ? Receivers::All : Receivers::Others,
                      {target->PlayerID(), kNobody, detectability});
}

void TankListController::UnitDestroyed(int playerID, int unitID) {
    PhotonView().Call(kUnitDestroyedCall, Receivers::All, {playerID, unitID});
}

void TankListController::SetVisibleReceive(int playerId, int spotterId, int detectability) {
    IUnitBehaviour* unit = m_battleController->GetUnitByPlayerID(playerId);
    // The unit may not exist on this client, and then the call has no effect.
    if (!unit) return;
    m_teamManager->UnitUndetected(unit, m_battleController->GetUnitByPlayerID(spotterId));
    unit->Settings()[Setting::Detectability].SetCurrent(static_cast<float>(detectability));
}

// The unit is found by the player id alone; the second argument is part of the call but is not
// read.
void TankListController::UnitDestroyedNet(int playerId, int) {
    if (auto* unit = m_battleController->GetUnitByPlayerID(playerId)) Event(Message::UnitBattleDestroyed, {*unit});
}

}  // namespace Orv
