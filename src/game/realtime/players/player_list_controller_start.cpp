/*
 * Leads the battle from the choice of units to its start. The readiness loop begins on a client
 * that is or becomes master; it waits for everybody, balances the teams, orders the first spawn,
 * waits for the units and sends BattleStart. Should the client lose the master role, the loop
 * idles until the battle starts or the role returns. With the tutorial not completed, a shorter
 * routine waits for the local player alone. The order to spawn and the choice of a unit may come
 * in either order, and the spawn flags reconcile them.
 */
#include <algorithm>

#include "engine/rooms/room_client.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/unit_selected.h"
#include "game/contracts/bots/i_bot_dispatcher.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/realtime/players/local_player.h"
#include "game/realtime/players/player_controller.h"
#include "game/realtime/players/player_list_controller.h"

namespace Orv {
namespace {

constexpr float kCheckInterval = 1;  ///< Seconds.

bool HasChosenOrLeft(const SharedPlayer& player) {
    return player->CurrentUnitID() > 0 || player->IsLeave();
}

/// A soldier killed before the start is gone at once, and its player may not spawn again until the start.
bool HasSpawnedOrLeft(const SharedPlayer& player) {
    return player->CurrentUnit() || player->IsDestroyed() || player->IsLeave();
}

}  // namespace

void PlayerListController::SubscribeToStart() {
    Dispatcher::Subscribe(EventId::UnitSelected, *this,
                          [this](const UnitSelected& choice) { OnUnitSelected(choice.playerId, choice.unitId); });
    Dispatcher::Subscribe(EventId::StartUnitsSpawn, *this, &PlayerListController::OnStartUnitsSpawn);
    Dispatcher::Subscribe(EventId::BattleStart, *this, [this] {
        // Set before the message goes out, so a listener that asks BattleStarted() gets true.
        m_battleStarted = true;
        Event(Message::BattleStarted);
    });
}

void PlayerListController::ChooseUnit(int unitId) {
    IUnitBattle* unit = m_mainData->GetUnitBattle(unitId);
    if (!unit) return;
    m_myUnitData = CreateMyUnitData(*unit, *m_profile, *m_socialSettings);
    m_gameManager->SetMainVehicle(*unit);
    if (!m_me) return m_logger->Error("[PlayerListController] SetMyUnitData(): me == null");
    m_me->SetUnitData(*m_mainData->GetUnitHangar(unitId));
    m_me->SetUnit(unitId);

    // After the start, each choice spawns a unit. Before it, a choice spawns only if the order
    // came while no unit was chosen, which leaves m_isSpawnDue true and m_hasSpawned false.
    // Otherwise the choice just makes the player ready.
    if (m_battleStarted || (m_isSpawnDue && !m_hasSpawned)) return SpawnUnit();
    m_logger->Log("Игрок '{}' ({}) готов! {}", m_me->Name(), m_me->ID(), m_me->Chosen().name);
}

void PlayerListController::OnUnitSelected(int playerId, int unitId) {
    const SharedPlayer player = GetPlayer(playerId);
    const IUnitHangar* unit = m_mainData->GetUnitHangar(unitId);
    // A choice by a player who is not listed yet is dropped here; AddPlayer makes up for it from
    // the record.
    if (!player || !unit) return;
    player->SetUnit(unitId);
    player->SetChosen(*unit);
    if (!player->IsBot()) m_logger->Log("Игрок {} выбрал технику: {}", player->Name(), player->Chosen().name);
}

void PlayerListController::OnStartUnitsSpawn() {
    // Set before the early returns, so that a late ChooseUnit can still carry out the order.
    m_isSpawnDue = true;
    // The order can come twice, for example when a new master runs its own loop and orders the
    // spawn again.
    if (m_hasSpawned) return m_logger->Warning("Skip double spawn my unit");
    if (!m_myUnitData) return m_logger->Error("CreateVehicle() unitData == NULL");
    SpawnUnit();
}

// m_myUnitData must be set: ChooseUnit fills it first, and OnStartUnitsSpawn checks it.
void PlayerListController::SpawnUnit() {
    PlayerController* me = GetPlayerController(MyPlayerID());
    if (!me) return;
    m_logger->Log("Spawn: {}", me->ID());
    m_hasSpawned = true;
    m_gameManager->CreateVehicle(*m_myUnitData, me->Team(), me->ReservedSpawnPoint());
    // One spawn uses up the reservation. The next passes -1 unless a point has been reserved in
    // the meantime.
    me->SetSpawnPoint(-1);
}

void PlayerListController::StartReadinessLoop() {
    // The exchange sets the flag and returns its old value, so the first call passes and later
    // calls return. One client therefore runs one loop at most.
    if (m_battleStarted || std::exchange(m_waitForBattleStart, true)) return;
    m_logger->Log("Start waiting for other players");
    Start(m_tutorCompleted ? CheckPlayersOnReadiness() : StartTutorialBattle());
}

bool PlayerListController::IsEverybodyReady() const {
    const auto ready = std::ranges::count_if(Players(), HasChosenOrLeft);
    const int timeToClose = m_battleController->TimeToCloseRoom();
    const bool areBotsDone = !m_bots || !IGameData::Options().isBotsEnabled || m_bots->BotsIsSpawned();
    // With four players, three with a unit and one who left, ready is 4 of 4, yet the answer is
    // false while timeToClose is 5. The test for more than 0 keeps an empty list, 0 of 0, from
    // counting as ready.
    if (ready > 0 && ready == std::ssize(Players()) && timeToClose <= 0 && areBotsDone) return true;
    m_logger->Verbose("Ожидание: {}/{}, time: {}, bots done: {}", Players().size(), ready, timeToClose, Value(areBotsDone));
    return false;
}

Routine PlayerListController::CheckPlayersOnReadiness() {
    while (!m_battleStarted && !(Rooms().IsMaster() && IsEverybodyReady())) co_await Seconds(kCheckInterval);
    // The wait also ends when another master has started the battle, and then there is nothing
    // left to do.
    if (m_battleStarted || m_mainData->State().battleEnded) co_return;
    co_await CheckOnTeamBalance();
    co_await CheckPlayersOnUnitSpawned();
    // Checked again because the spawn wait also returns when the battle was started elsewhere; a
    // second BattleStart would otherwise go to everybody.
    if (!m_battleStarted) Dispatcher::Send(EventId::BattleStart, EventInfo_I(0), EventTargetType::ToAll);
}

Routine PlayerListController::CheckPlayersOnUnitSpawned() {
    m_logger->Log("Начинаем ожидать спавна техники остальных игроков!");
    Dispatcher::Send(EventId::StartUnitsSpawn, EventInfo_SimpleEvent(), EventTargetType::ToOthers);
    Dispatcher::Send(EventId::StartUnitsSpawn);
    for (;; co_await Seconds(kCheckInterval)) {
        // A client that is no longer master keeps polling, so it can resume the check if it
        // becomes master again.
        if (!Rooms().IsMaster()) {
            if (m_battleStarted) co_return;
            continue;
        }
        if (m_battleStarted) co_return m_logger->Error("already battleStarted");
        if (std::ranges::all_of(Players(), HasSpawnedOrLeft)) co_return;
        m_logger->Verbose("Wait for units spawned");
    }
}

Routine PlayerListController::StartTutorialBattle() {
    m_logger->Log("CheckPlayersOnReadiness: Tutor is not completed, wait for unit data");
    co_await Until([this] { return m_myUnitData.has_value(); });
    m_logger->Verbose("CheckPlayersOnReadiness: CheckPlayersOnUnitSpawned");
    Dispatcher::Send(EventId::StartUnitsSpawn, EventInfo_SimpleEvent(), EventTargetType::ToAll);
    // Neither the other players nor the closing of the room is waited for here.
    co_await Until([this] { return HasSpawnedOrLeft(m_me); });
    m_logger->Log("CheckPlayersOnReadiness: Send battleStart localy");
    Dispatcher::Send(EventId::BattleStart, EventInfo_I(0));
}

}  // namespace Orv
