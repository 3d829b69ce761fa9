/*
 * Shows both teams as two tables sorted by damage and opens a clan card over the row that is
 * clicked. OnSetup takes the players and the own team's number, and Init builds a table for each
 * side from them. Clicks on rows and on the card's button meet in OnChildClick, which share the
 * last clicked player: a row sets it, and the button sends the clan invitation for it.
 */
#include "game/hud/results/panel_result_team.h"

#include "engine/assets/fields.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/player_action_request.h"
#include "game/hud/teams/item_battle_player.h"
#include "game/hud/teams/team_tables.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr int kInviteButton = 222;

}  // namespace

// The list is taken by value, so erasing and sorting do not touch the caller's. The sort is
// descending by damage and then by IsMe, so the player leads those with equal damage: 500, 700 and
// the player's 700 become the player, the other 700, then 500. Remaining ties keep their order.
PlayerList PanelResultTeam::SortedSide(PlayerList players, int myTeam, bool isOwn) {
    // Erases whoever is on the wrong side: for the own table those of another team, for the other
    // table the teammates.
    std::erase_if(players, [&](const SharedPlayer& player) { return (player->Team() == myTeam) != isOwn; });
    std::ranges::stable_sort(players, std::greater{},
                             [](const SharedPlayer& player) { return std::pair(DamageOf(player), player->IsMe()); });
    return players;
}

int PanelResultTeam::GetTotalValue(const PlayerList& team, StatisticParameter parameter) {
    int total = 0;
    for (const SharedPlayer& player : team) total += player->GetStatisticItem(parameter);
    return total;
}

void PanelResultTeam::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panelL", m_panelL);
    fields.Required("panelR", m_panelR);
    fields.Required("panelLContent", m_panelLContent);
    fields.Required("panelRContent", m_panelRContent);
    fields.Required("clanInfo", m_clanInfo);
}

void PanelResultTeam::OnSetup(const KelParams& param) {
    m_players = UnpackEvent<ResultTeamSetup>(param).players;
    m_myTeam = m_mainData->PlayerListInfo()->MyTeam();
}

void PanelResultTeam::Init() {
    AddRows(*m_panelL, *m_panelLContent, true);
    AddRows(*m_panelR, *m_panelRContent, false);
}

void PanelResultTeam::AddRows(KelController& panel, SceneObject& content, bool isOwn) const {
    // Places start from 0 in each table, as the counter belongs to this one call.
    for (int place = 0; const SharedPlayer& player : SortedSide(m_players, m_myTeam, isOwn)) {
        panel.AddItem(KelItem::BattlePlayer, content, place++,
                      PackEvent(BattlePlayerSetup{.player = player, .showsPlace = isOwn}));
    }
}

void PanelResultTeam::OnViewClick(const KelViewEventArgs& e) {
    BKController::OnViewClick(e);
    m_clanInfo->Close();
}

void PanelResultTeam::OnChildClick(const KelViewEventArgs& e) {
    if (const auto* row = e.controller->GetComponent<ItemBattlePlayer>()) {
        // Must be set before ShowClanInfo, which reads the player from the member and only the
        // position from the row.
        m_clickedPlayer = row->Player();
        ShowClanInfo(*row);
    } else if (e.Item() != KelItem::Button) {
        m_clanInfo->Close();
    } else if (m_clickedPlayer && !m_clickedPlayer->IsBot()) {
        m_pages->Event(KelEvent::PlayerRequest, PackEvent(PlayerActionMessage{.action = PlayerActionRequest::InviteToClan,
                                                                              .id = m_clickedPlayer->Details().innerID}));
    }
}

void PanelResultTeam::ShowClanInfo(const KelController& row) const {
    // The same answer picks the card's animation and the state of its button, so the two cannot
    // disagree.
    const bool invites = !m_clickedPlayer->HasClan() && MayInvite();
    m_clanInfo->OpenOver(row, *m_clickedPlayer);
    m_clanInfo->View().PlayAnimation(invites ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
    m_clanInfo->GetChild(kInviteButton)->View().EnableIf(invites);
}

bool PanelResultTeam::MayInvite() const {
    const ClanMember* me = m_profile->Clan() ? m_profile->Clan()->Me(m_profile->ID()) : nullptr;
    // Passes for DepCommander and the ranks with a lower value, so the order of the enumeration
    // matters here. Without a clan, or without an own entry in it, the answer is no.
    return me && me->rank <= ClanRank::DepCommander;
}

}  // namespace Orv
