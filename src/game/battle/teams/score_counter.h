#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IBattleController;
class IGameController;
class IMainData;
class IPlayerListInfo;
struct ShellHitInfo;

/// The teams' scores: the damage that their players have dealt. The master counts, and the others copy its totals.
class ScoreCounter final : public Component {
public:
    using Scores = std::array<int, 2>;

    /// The team that leads; -1 when the scores are equal.
    int LeadingTeam() const;

    // These two find the counter in the world, for the tests and the runner that build one and hold no container of it.
    static int GetWinnerTeam();
    /// Each team's damage so far, by team number.
    static Scores Totals();

    void Inject(Container& services) override;

private:
    void OnFirstFrame() override;
    void OnUnitTakesDamage(const ShellHitInfo& hit);
    bool IsFinal() const;
    void RecalcTeamScore(int teamId, int delta);
    void TeamScoreUpdate(Scores scores);

    IPlayerListInfo* m_playerListInfo = nullptr;
    IGameController* m_gameController = nullptr;
    IBattleController* m_battleController = nullptr;
    IMainData* m_mainData = nullptr;
    Scores m_scoreByTeams{};
};

}  // namespace Orv
