#pragma once

#include <optional>

#include "game/contracts/battle/team_scores_message.h"
#include "game/hud/teams/wnd_top_indicator.h"

namespace Orv {

/// The score of both sides, the own on the left.
class WndBattleScoreOfCommand final : public WndTopIndicator {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override;
    void ShowScore(const TeamScoresMessage& scores);
    void ShowScore(int ally, int foes) const;

    Handle<Text> m_textAlly;
    Handle<Text> m_textFoes;
    Handle<SceneObject> m_backRect;             ///< Turned towards the side that leads.
    std::optional<TeamScoresMessage> m_scores;  ///< The last that the battle told, once it has told one.
};

}  // namespace Orv
