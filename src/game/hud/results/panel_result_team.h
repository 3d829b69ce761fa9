#pragma once

#include "game/hud/teams/clan_card.h"

namespace Orv {

/// What the result window's team tables are set up with.
struct ResultTeamSetup {
    PlayerList players;
};

/// The result window's tables of both teams, from which a clan's officer can invite a player. It is set up with the players.
class PanelResultTeam final : public BKController {
public:
    /// One team, or everybody else, by damage; the local player leads those with as much.
    static PlayerList SortedSide(PlayerList players, int myTeam, bool isOwn);
    static int GetTotalValue(const PlayerList& team, StatisticParameter parameter);

    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void AddRows(KelController& panel, SceneObject& content, bool isOwn) const;
    void ShowClanInfo(const KelController& row) const;
    bool MayInvite() const;

    Handle<KelController> m_panelL;
    Handle<KelController> m_panelR;
    Handle<SceneObject> m_panelLContent;
    Handle<SceneObject> m_panelRContent;
    Handle<ClanCard> m_clanInfo;
    PlayerList m_players;
    int m_myTeam = -1;
    SharedPlayer m_clickedPlayer;
};

}  // namespace Orv
