#include "game/hud/teams/wnd_battle_score_of_command.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/team_scores_message.h"
#include "game/contracts/game_data/i_main_data.h"

namespace Orv {

void WndBattleScoreOfCommand::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("textAlly", m_textAlly);
    fields.Required("textFoes", m_textFoes);
    fields.Optional("backRect", m_backRect);
}

void WndBattleScoreOfCommand::Init() {
    m_textAlly->SetContent("0");
    m_textFoes->SetContent("0");
}

void WndBattleScoreOfCommand::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // A new soldier starts the bar again, but the battle's score does not start again with it: the next score comes
    // only when the soldier has joined, which can take a while after the choice.
    if (e == KelEvent::UnitBattleGot) return m_scores ? ShowScore(*m_scores) : Init();
    if (e == KelEvent::ScoreUpdate) ShowScore(TeamScoresMessage::FromValues(param.GetParam()));
}

void WndBattleScoreOfCommand::ShowScore(const TeamScoresMessage& scores) {
    m_scores = scores;
    const int own = m_mainData->PlayerListInfo()->MyTeam() == 0 ? 0 : 1;
    ShowScore(scores.byTeam[own], scores.byTeam[OtherTeam(own)]);
}

void WndBattleScoreOfCommand::ShowScore(int ally, int foes) const {
    constexpr int kStoredPerPoint = 100;
    m_textAlly->SetContent(std::to_string(ally / kStoredPerPoint));
    m_textFoes->SetContent(std::to_string(foes / kStoredPerPoint));
    if (m_backRect) m_backRect->SetLocalEulerAngles({0, ally > foes ? 180 : 0, 0});
}

}  // namespace Orv
