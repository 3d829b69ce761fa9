/*
 * Keeps the two team scores in step across the clients of a room. The master adds the damage of
 * each valid hit and sends both totals to the others, which store them as they come. Both paths
 * end in TeamScoreUpdate, which announces the scores on the local bus. Whole totals travel, not
 * differences, so a client is right after any one message, whatever it held before.
 */
#include "game/battle/teams/score_counter.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/battle/flow/hit_events.h"
#include "game/battle/teams/team_score_changed.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/team_scores_message.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/soldiers/unit_joined_battle.h"

namespace Orv {

int ScoreCounter::LeadingTeam() const {
    const auto [first, second] = m_scoreByTeams;
    // 500 to 300 gives 0, 300 to 500 gives 1, and 400 to 400 gives -1.
    return first == second ? -1 : second > first ? 1 : 0;
}

int ScoreCounter::GetWinnerTeam() {
    // Static: no container reaches it, so it asks the one running world.
    return Handle(World::Current().FindComponent<ScoreCounter>())->LeadingTeam();
}

ScoreCounter::Scores ScoreCounter::Totals() {
    // Static: no container reaches it, so it asks the one running world.
    return Handle(World::Current().FindComponent<ScoreCounter>())->m_scoreByTeams;
}

void ScoreCounter::Inject(Container& services) {
    services.Fill(m_playerListInfo, m_gameController, m_battleController, m_mainData);
}

void ScoreCounter::OnFirstFrame() {
    SubscribeToHit(EventId::UnitTakesDamage, *this, &ScoreCounter::OnUnitTakesDamage);
    Dispatcher::Subscribe(EventId::TeamScoreChanged, *this,
                          [this](const TeamScoreChanged& totals) { TeamScoreUpdate({totals.firstTeam, totals.secondTeam}); });
    // When the local player joins, the totals held here are announced again, unchanged and on this
    // client only.
    Dispatcher::Subscribe(EventId::UnitJoinedBattle, *this, [this](const UnitJoinedBattle& joined) {
        if (const SharedPlayer me = m_playerListInfo->MyPlayer(); me && me->ID() == joined.playerId)
            TeamScoreUpdate(m_scoreByTeams);
    });
}

void ScoreCounter::OnUnitTakesDamage(const ShellHitInfo& hit) {
    // Hits without an attacker, on oneself or with negative damage do not score. Zero damage
    // passes, and sends the same totals again.
    if (hit.attackerId < 0 || hit.attackerId == hit.victimId || hit.damage < 0) return;
    const SharedPlayer attacker = m_playerListInfo->GetPlayer(hit.attackerId);
    if (!attacker) return Log::Error("[ScoreCounter] performer == NULL, id: {}", hit.attackerId);
    // The hit handler may run on every client, so only the master adds; otherwise one hit could be
    // counted several times.
    if (Rooms().IsMaster() && !IsFinal()) RecalcTeamScore(attacker->Team(), hit.damage);
}

bool ScoreCounter::IsFinal() const {
    // The others hear of the end a moment later, and must name the winner from the same totals.
    return m_mainData->State().battleEnded || m_battleController->TimeAfterStartBattlePhoton() >= IGameData::BattleDuration();
}

void ScoreCounter::RecalcTeamScore(int teamId, int delta) {
    // Checked before the id is used as an index into the two scores.
    if (!IsTeam(teamId)) return Log::Error("[ScoreCounter] teamID: {}", teamId);
    int& score = m_scoreByTeams[teamId];
    // The sum is made in double, since adding two ints could overflow.
    score = ToInt(static_cast<double>(score) + delta);
    Dispatcher::Send(EventId::TeamScoreChanged, TeamScoreChanged{.firstTeam = m_scoreByTeams[0], .secondTeam = m_scoreByTeams[1]},
                     EventTargetType::ToOthers);
    // The message above goes to the others only, so the master updates itself directly.
    TeamScoreUpdate(m_scoreByTeams);
}

void ScoreCounter::TeamScoreUpdate(Scores scores) {
    m_scoreByTeams = scores;
    m_gameController->Event(Message::ScoreUpdate, TeamScoresMessage{.byTeam = scores}.ToParameters());
}

}  // namespace Orv
