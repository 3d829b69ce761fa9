#pragma once

#include "game/contracts/clans/clans.h"
#include "game/menus/clans/member_rows.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

struct ServerOptions;

class IFriendsManager;

/// The tournament table shown: the running week's, or the last one's.
ENUM(ClanTableTab, CurrentWeek, NextWeek);

/// What a line of the clan rating is set up with: the clan, its place and its award.
struct ClanRatingLineSetup {
    std::shared_ptr<Clan> clan;
    int place = 0;
    CurrencyValue award;
};

/// One clan of a league's standings.
class ClanRatingLine final : public BKController {
public:
    void Describe(Fields& fields) override;
    void UpdateUI();

    const std::shared_ptr<Clan>& Content() const { return m_content; }
    int Place() const { return m_place; }

private:
    void OnSetup(const KelParams& param) override;

    std::shared_ptr<Clan> m_content;
    int m_place = -1;
    CurrencyValue m_awardCurrencyValue;
    std::vector<Color> m_colors;  ///< Of the first three places, then of every later one.
};

/// What a league's block of the rating is set up with.
struct ClanRatingLeagueSetup {
    ClansLeague league;
};

/// A league of the tournament: its name, its first three prizes and its clans in order.
class ClanRatingLeague final : public BKController {
public:
    void Describe(Fields& fields) override;
    void AddPlace(const std::shared_ptr<Clan>& clan, int position, const CurrencyValue& award);

    const std::vector<Handle<ClanRatingLine>>& Items() const { return m_items; }
    ClanRatingLine* LastSelected() const { return m_lastSelected.Get(); }
    void ForgetSelected() { m_lastSelected = {}; }

private:
    void OnSetup(const KelParams& param) override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;

    Handle<RectTransform> m_content;
    Handle<ClanRatingLine> m_lastSelected;
    ClansLeague m_league;
    std::vector<Handle<ClanRatingLine>> m_items;
};

/// The clans' weekly tournament, league by league, for the running week or the last one; a clan's line shows that clan's
/// card and members beside, and a player without a clan may ask to join the clan shown.
class ClansTournament final : public BKController {
public:
    static constexpr int kJoinButton = 105;
    static constexpr int kPreviousTable = 101;
    static constexpr int kNextTable = 102;

    /// Members by weekly battle rating, highest first; equal ones keep their order.
    static std::vector<ClanMember> SortOnRating(const std::vector<ClanMember>& members);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// What a click on a clan's line does: asks for the clan's details and leaves only that line selected.
    void ChooseLine(ClanRatingLine& line);
    void SetTableTab(ClanTableTab tab);
    void ShowClan(const Clan& clan);

    const std::vector<Handle<ClanRatingLeague>>& LeagueItems() const { return m_leagueItems; }
    int SelectClanId() const { return m_selectClanId; }
    ClanTableTab CurrentTab() const { return m_currentTab; }

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void ActivateLeague(const ClanRatingLeague& block);

    Handle<RectTransform> m_contentLeague;
    Handle<RectTransform> m_contentMembers;
    Handle<RectTransform> m_rightMassContent;
    Handle<BKController> m_panelRight;
    Handle<BKController> m_panelLeft;
    Handle<BKController> m_buttonRequestClan;

    ClanTableTab m_currentTab = ClanTableTab::CurrentWeek;
    std::shared_ptr<Clans> m_clans;
    std::string m_clanName;
    int m_selectClanId = -1;
    std::vector<Handle<ClanRatingLeague>> m_leagueItems;
    std::vector<ClanMember> m_clanMembers;
    MemberRows m_membersItems;
    IFriendsManager* m_friendsManager = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
