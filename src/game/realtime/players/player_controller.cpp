/*
 * Turns a networked object into a listed player. Its creation data delivers the record, its stream
 * delivers later changes, and its destruction becomes a Disconnected message. An object whose
 * record is refused keeps no record, so the stream handlers and OnDestroyed return early for it. A
 * remote player's object waits in a routine until it may enter the player list, while the local
 * player's object is listed by PlayerListController::OnJoinedRoom.
 */
#include "game/realtime/players/player_controller.h"

#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/realtime/player_left_message.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

constexpr StatisticParameter kStreamedStatistics[] = {StatisticParameter::Kills, StatisticParameter::Deaths,
                                                      StatisticParameter::Damage};

// A bot's record needs a room view and an id of at least kActorLimit. A person's record must carry
// the id of the actor who owns the view, so one client's object cannot announce another player.
bool MayCarry(const NetworkView& view, const PlayerData& player) {
    return player.IsBot() ? view.IsRoomView() && player.ID() >= kActorLimit : view.OwnerActor() == player.ID();
}

}  // namespace

void PlayerController::Inject(Container& services) {
    services.Fill(m_battleController, m_playerListController);
    m_logger = &services.Get<ILogger>("battle");
}

void PlayerController::OnNetworkCreated(NetworkView& view, int) {
    if (SetPlayerData(view) && !view.IsMine()) JoinPlayerList();
}

bool PlayerController::SetPlayerData(NetworkView& view) {
    m_view = view;
    const auto player = Parameters(view.CreationData()).Get<SharedPlayer>();
    if (!player || !MayCarry(view, *player)) {
        m_logger->Warning("Ignored the player object {}: it does not describe its sender", view.ViewId());
        return false;
    }
    m_logger->Log("The player object of {} has appeared", player->Name());
    m_playerInfo = player;
    player->Init(m_battleController->GameStat());
    player->ChangeStatisticItem(StatisticParameter::RespawnsCount, player->Details().maxRespawns, true);
    Owner().SetName(player->Name());
    return true;
}

void PlayerController::JoinPlayerList() {
    Start(WaitForSync());
}

Routine PlayerController::WaitForSync() {
    // Elsewhere than on the master, ReadStanding supplies all three values. If this client becomes
    // master while waiting, the wait ends too, and AddPlayer then deals the team itself.
    co_await Until([this] { return Rooms().IsMaster() || (m_isSynchronized && Team() >= 0 && m_reservedSpawnPoint >= 0); });
    m_playerListController->AddPlayer(*this);
}

void PlayerController::OnWriteStream(ValueList& stream) {
    if (!m_playerInfo) return;
    WriteStanding(stream);
    // The reader takes values by position, so both sides must keep one order: four standing
    // values, then kills, deaths and damage, seven in all.
    for (auto parameter : kStreamedStatistics) stream.emplace_back(m_playerInfo->GetStatisticItem(parameter));
}

void PlayerController::OnReadStream(StreamReader& stream) {
    if (!m_playerInfo) return;
    ReadStanding(stream);
    // Level, unit, team and spawn point are applied by now. The three statistics stay unread until
    // the battle's statistics contain this player.
    if (!m_battleController->GameStat().Contains(ID())) return;
    for (auto parameter : kStreamedStatistics) m_playerInfo->ChangeStatisticItem(parameter, stream.Read<int>(), true);
}

void PlayerController::WriteStanding(ValueList& stream) const {
    stream.insert(stream.end(), {m_playerInfo->PlayerLevel(), m_playerInfo->CurrentUnitID(), Team(), m_reservedSpawnPoint});
}

void PlayerController::ReadStanding(StreamReader& stream) {
    m_playerInfo->SetPlayerLevel(stream.Read<int>());
    m_playerInfo->SetUnit(stream.Read<int>());
    // The owner streams "no team" until the master's word has reached it.
    if (const int team = stream.Read<int>(); IsTeam(team)) m_playerInfo->SetTeam(team);
    // Taken as it comes, including the -1 that the owner writes once SpawnUnit has used its point.
    m_reservedSpawnPoint = stream.Read<int>();
    m_isSynchronized = true;
}

void PlayerController::OnDestroyed() {
    if (!m_playerInfo || m_playerInfo->IsMe()) return;
    m_battleController->Event(Message::Disconnected,
                              PlayerLeftMessage{.nickname = Name(),
                                                .team = Team(),
                                                .playerId = ID(),
                                                .hasBattleStarted = m_playerListController->BattleStarted(),
                                                .isRoomClosed = m_playerListController->RoomClose()}
                                  .ToParameters());
}

}  // namespace Orv
