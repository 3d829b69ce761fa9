#pragma once

#include "game/contracts/hud/battle_window_setups.h"
#include "game/hud/teams/team_tables.h"

namespace Orv {

class IPlayerListController;

/// Victory, defeat or draw, with both teams' tables. Its button leads to the hangar once the server has had the report.
class WndEndBattle final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// The two counters; the second shows the place or the kills. Each ticks as it changes; the experience once a hundred.
    void SetExp(int exp);
    void SetPlace(int place);
    void SetKills(int kills);

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewMouseDown(const KelViewEventArgs&) override {}

    IPlayerListController* m_playerListController = nullptr;
    Handle<KelController> m_button;
    Handle<KelController> m_title;
    TeamTables m_tables;
    EndBattle m_stat{.battleResult = BattleResult::Defeat};
    EndBattle m_shown;
};

/// The colour in which the screens name an outcome.
Color ColorOf(BattleResult result);

}  // namespace Orv
