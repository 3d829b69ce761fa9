/*
 * Deals players into the two teams and evens them out before the start. Deciding and applying are
 * separate: the master picks a team and sends PlayerTeamChanged, and OnPlayerTeamChanged applies
 * it wherever the event arrives. The team lists, the record's team and the reserved spawn point
 * are thus updated together in one handler.
 */
#include "engine/rooms/room_client.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/i_spawn_points.h"
#include "game/contracts/messages/player_team_changed_message.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/realtime/players/player_controller.h"
#include "game/realtime/players/player_list_controller.h"
#include "game/realtime/players/player_team_changed.h"
#include "game/realtime/players/team_choice.h"

namespace Orv {
namespace {

constexpr float kSecondsPerBalanceMove = 0.15f;
constexpr std::size_t kSmallestTeamToBalance = 3;

}  // namespace

TeamChoice PlayerListController::ChooseTeam(const PlayerData& newcomer) const {
    // Bots are dealt first, so they go to the smaller team in the tutorial too. There the local
    // player gets team 0 and other people team 1.
    if (newcomer.IsBot()) return {.team = GetSmallestTeam(GetTeams())};
    if (!m_tutorCompleted) return {.team = newcomer.IsMe() ? 0 : 1};
    return ClanStrategyForTwo(GetTeams(), newcomer);
}

void PlayerListController::Assign(const PlayerData& player, int oldTeam, const TeamChoice& choice) {
    ChangeTeam(player, choice.team, oldTeam);
    // Followers move to the same team as the player. One who is already there is skipped by
    // ChangeTeam, because its old and new team are equal.
    for (const auto& follower : choice.followers) ChangeTeam(*follower, choice.team, follower->Team());
}

void PlayerListController::ChangeTeam(const PlayerData& player, int newTeam, int oldTeam) {
    // Returning here also avoids reserving a new spawn point for a player who stays.
    if (newTeam == oldTeam) return;
    m_logger->Verbose("ChangeTeam {} {} {}", player.Name(), newTeam, oldTeam);
    const PlayerTeamChanged change{.playerId = player.ID(),
                                   .newTeam = newTeam,
                                   .oldTeam = oldTeam,
                                   .spawnPoint = m_spawnPoints->GetRandomIndex(newTeam, player.ID(), true)};
    Dispatcher::Send(EventId::PlayerTeamChanged, change, player.IsBot() ? EventTargetType::Local : EventTargetType::ToAll);
}

void PlayerListController::OnPlayerTeamChanged(const PlayerTeamChanged& change) {
    PlayerController* controller = GetPlayerController(change.playerId);
    const int oldTeam = change.oldTeam;
    const int spawnPoint = change.spawnPoint;
    if (!controller || change.newTeam == oldTeam) return;
    if (!IsTeam(change.newTeam)) m_logger->Error("Team '{}' does not exist!", change.newTeam);
    // An unknown team falls back to 0, which keeps the index below in range: a change to team 5
    // logs the error and puts the player into team 0.
    const int newTeam = IsTeam(change.newTeam) ? change.newTeam : 0;

    const SharedPlayer player = controller->PlayerInfo();
    // The player is erased from every list, not just that of oldTeam, which is merely what the
    // sender stated. Afterwards the player stands in exactly one list.
    for (PlayerList& team : m_playerListInfo->Teams()) std::erase(team, player);
    m_playerListInfo->Teams()[newTeam].push_back(player);
    player->SetTeam(newTeam);
    controller->SetSpawnPoint(spawnPoint);
    if (player->IsMe()) m_playerListInfo->SetMyTeam(newTeam);

    if (!player->IsBot()) {
        const std::string deed = oldTeam == -1 ? "назначен в команду" : fmt::format("сменил команду {} ->", oldTeam);
        m_logger->Log("'{}' {} {}, spawnPoint: {}, my: {}", player->Name(), deed, newTeam, spawnPoint,
                      m_playerListInfo->MyTeam());
    }
    Event(Message::PlayerTeamChanged,
          Pack(PlayerTeamChangedMessage{.playerId = player->ID(), .newTeam = newTeam, .oldTeam = oldTeam}));
}

Routine PlayerListController::CheckOnTeamBalance() {
    const int smallest = GetSmallestTeam(GetTeams());
    // A reference to the live list, so its size and last player are current after each move. Which
    // team counts as the smallest is settled once, before the first move.
    const PlayerList& biggest = GetTeams()[OtherTeam(smallest)];
    // The number of moves is also worked out once. Three moves take at least 0.45 seconds.
    for (int moves = CountBalanceMoves(GetTeams()); moves > 0; --moves) {
        co_await Seconds(kSecondsPerBalanceMove);
        // Without the master role the remaining turns pass with no move.
        if (!Rooms().IsMaster()) continue;
        // A team of two or fewer gives nobody away. This also ensures that back() has a player to
        // return.
        if (biggest.size() < kSmallestTeamToBalance) co_return;
        const SharedPlayer player = biggest.back();
        m_logger->Log("Баланс команд! {} => {}", player->Name(), smallest);
        Assign(*player, player->Team(), player->IsBot() ? TeamChoice{.team = 1} : ClanStrategyForTwo(GetTeams(), *player));
    }
}

}  // namespace Orv
