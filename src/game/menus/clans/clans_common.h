#pragma once

#include "game/contracts/clans/clan.h"
#include "game/menus/clans/member_rows.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IFriendsManager;

/// The orders of the members' table.
ENUM(ClanMembersTab, RatingCurrent, RatingLastWeek, ContributionCurrent, ContributionLastWeek);

/// What a line of the exclusion list is set up with: the member and the line's place, counted from zero.
struct ClanExcludeMemberLineSetup {
    ClanMember member;
    int position = 0;
};

/// A line of the exclusion popup: a member that the player may exclude, with a toggle to tick.
class ClanExcludeMemberLine final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Deselect();

    const ClanMember& Content() const { return m_content; }

private:
    void OnSetup(const KelParams& param) override;

    Handle<BKController> m_toggle;
    ClanMember m_content;
};

/// The members' tab of the clan window: the clan's card, the members in one of four orders with their prizes, and the actions
/// that the player's rank allows, each confirmed in a popup: more places, excluding members, leaving the clan.
class ClansCommon final : public BKController {
public:
    using TableTab = ClanMembersTab;

    static constexpr int kIncreaseButton = 11;
    static constexpr int kManagementButton = 12;
    static constexpr int kExcludeButton = 13;
    static constexpr int kLeaveButton = 14;
    static constexpr int kConfirm = 21;
    static constexpr int kCancel = 22;
    static constexpr int kPrevious = 101;
    static constexpr int kNext = 102;

    /// The members by `key`, highest first; equal ones keep their order. An unknown key sorts by this week's battle rating.
    static std::vector<ClanMember> SortOnRating(const std::vector<ClanMember>& members, const std::string& key);
    /// The member places at level `level` and at the next, from the places of each level.
    static std::pair<int, int> Capacities(const std::vector<int>& sizeValues, int level);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    void UpdateUI();
    void SetTableTab(TableTab tab);
    void ShowClan(const Clan& clan);

    TableTab CurrentTab() const { return m_currentTab; }
    const std::vector<ClanMember>& Members() const { return m_clanMembers; }
    const std::vector<Handle<ClanExcludeMemberLine>>& ExcludeLines() const { return m_excludeMembersItems; }

private:
    void Init() override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void OnButton(int index);
    /// Does what the open popup asks for, and closes it.
    void ConfirmPopup();
    void OpenPopup(BKController& popup);
    void ClosePopup();
    void SetupIncreaseSizePanel();
    void RebuildExcludeMemberPanel();
    void UpdateExcludeButton();
    int MyRank() const;

    Handle<BKController> m_panelLeft;
    Handle<BKController> m_panelRight;
    Handle<RectTransform> m_content;
    Handle<BKController> m_increase;
    Handle<BKController> m_leave;
    Handle<BKController> m_exclude;
    Handle<BKController> m_btn1;
    Handle<BKController> m_btn2;
    Handle<BKController> m_btn3;
    Handle<BKController> m_btn4;
    Handle<BKController> m_btnIncrease;
    Handle<BKController> m_excludeButtonExclude;
    Handle<RectTransform> m_excludeContent;

    Handle<BKController> m_popupPanel;
    TableTab m_currentTab = TableTab::RatingCurrent;
    MemberRows m_membersItems;
    std::vector<ClanMember> m_clanMembers;
    std::vector<Handle<ClanExcludeMemberLine>> m_excludeMembersItems;
    std::vector<int> m_toggled;
    std::shared_ptr<Clan> m_clan;
    std::string m_clanName;
    IFriendsManager* m_friendsManager = nullptr;
};

}  // namespace Orv
