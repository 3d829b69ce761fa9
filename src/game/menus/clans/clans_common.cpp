/*
 * Draws the clan's card and member table, and turns button presses into clan action events, some
 * of them after a popup has asked for confirmation. Init takes the clan from the profile; a redraw
 * goes through SetTableTab, which sorts the members into m_clanMembers and has ShowClan build the
 * rows from that list, so a clicked row's index finds its member again. The open popup is held in
 * m_popupPanel, and the shared confirm and cancel buttons act on whichever popup that is. The clan
 * itself isn't changed here: requests leave as events, and a ClanRefresh event brings the redraw.
 */
#include "game/menus/clans/clans_common.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/helpers/rich_text.h"
#include "game/hud/teams/literal_text.h"
#include "game/menus/clans/member_popup.h"
#include "game/social/friends/i_friends_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

// Ranks compare as numbers, a smaller one having more rights, so this is the largest value that
// may still manage the clan.
constexpr int kHighestManagingRank = static_cast<int>(ClanRank::DepCommander);
constexpr Vec4 kDimmed{0.3f, 0.3f, 0.3f, 0.3f};

// Gives the number that a tab both sorts by and shows in the Score column, so the order and the
// figures agree.
std::int64_t TabValue(const ClanMember& member, ClansCommon::TableTab tab) {
    switch (tab) {
    case ClansCommon::TableTab::RatingLastWeek: return member.battleRatingPrev;
    case ClansCommon::TableTab::ContributionCurrent: return member.totalScore;
    case ClansCommon::TableTab::ContributionLastWeek: return member.totalScorePrev;
    default: return member.battleRating;
    }
}

// The reverse of KeyOf, to be changed together with it: a key that is missing here would sort by
// the current battle rating under another tab's title.
ClansCommon::TableTab TabOfKey(const std::string& key) {
    if (key == "BattleRatingPrev") return ClansCommon::TableTab::RatingLastWeek;
    if (key == "TotalScore") return ClansCommon::TableTab::ContributionCurrent;
    if (key == "TotalScorePrev") return ClansCommon::TableTab::ContributionLastWeek;
    return ClansCommon::TableTab::RatingCurrent;
}

const char* KeyOf(ClansCommon::TableTab tab) {
    switch (tab) {
    case ClansCommon::TableTab::RatingLastWeek: return "BattleRatingPrev";
    case ClansCommon::TableTab::ContributionCurrent: return "TotalScore";
    case ClansCommon::TableTab::ContributionLastWeek: return "TotalScorePrev";
    default: return "BattleRating";
    }
}

/// The localized text of `key` with {0}, {1}, ... replaced by `values`.
std::string Formatted(const ILocalization& texts, const std::string& key, const std::vector<std::string>& values) {
    std::string text = texts.Localize(key);
    // Doubled braces are literal ones in the format string, so i = 0 searches for {0} and i = 1
    // for {1}.
    for (int i = 0; i < std::ssize(values); ++i) text = Replace(text, fmt::format("{{{}}}", i), values[i]);
    return text;
}

std::string CurrencyIconPath(const CurrencyValue& value) {
    return "Icon_" + EnumName(value.Type());
}

void ShowPrice(const IScreenTools& tools, const KelController& view, const char* value, const char* icon,
               const CurrencyValue& price) {
    view.SetWidget(value, KelTools::CurrencyFormat(price.Amount()));
    view.SetWidget(icon, tools.LoadSprite(CurrencyIconPath(price)));
}

}  // namespace

void ClanExcludeMemberLine::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("toggle", m_toggle);
}

// The position goes to both the line and its toggle, because OnChildSelect identifies a tick by
// the index in the toggle's event. It is the member's index in the clan's own list, so members
// left out of the popup leave gaps: if index 1 is skipped, the places shown run 1, 3, 4.
void ClanExcludeMemberLine::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<ClanExcludeMemberLineSetup>(param);
    m_content = setup.member;
    const int position = setup.position;
    View().index = position;
    m_toggle->View().index = position;
    SetWidget("Place", position + 1);
    SetWidget("Icon", m_tools->LoadSprite(fmt::format("ClanRank_{}", static_cast<int>(m_content.rank))));
    ShowLiteral(*this, "Name", m_content.name);
    SetWidget("Level", m_content.level);
    SetWidget("Rating", m_tools->CurrencyFormat(m_content.battleRating));
}

void ClanExcludeMemberLine::Deselect() {
    m_toggle->View().Deselect();
}

std::vector<ClanMember> ClansCommon::SortOnRating(const std::vector<ClanMember>& members, const std::string& key) {
    const TableTab tab = TabOfKey(key);
    // Sorting a copy leaves the clan's own list, by which the exclusion popup counts its
    // positions, in its order.
    std::vector<ClanMember> sorted = members;
    std::ranges::stable_sort(sorted, std::greater(), [tab](const ClanMember& member) { return TabValue(member, tab); });
    return sorted;
}

// Level n has its places at index n - 1 and the next level at index n. With {10, 15, 20}, level 1
// gives {10, 15}; level 3 gives {20, 20}, as index 3 is outside the vector and the lookup's -1
// falls back to the present size; level 0 gives {0, 10}.
std::pair<int, int> ClansCommon::Capacities(const std::vector<int>& sizeValues, int level) {
    const auto at = [&](int index) { return index >= 0 && index < std::ssize(sizeValues) ? sizeValues[index] : -1; };
    const int now = std::max(0, at(level - 1));
    const int next = at(level);
    return {now, next >= 0 ? next : now};
}

void ClansCommon::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panelLeft", m_panelLeft);
    fields.Required("panelRight", m_panelRight);
    fields.Required("content", m_content);
    fields.Required("increase", m_increase);
    fields.Required("leave", m_leave);
    fields.Required("exclude", m_exclude);
    fields.Required("btn1", m_btn1);
    fields.Required("btn2", m_btn2);
    fields.Required("btn3", m_btn3);
    fields.Required("btn4", m_btn4);
    fields.Required("btnIncrease", m_btnIncrease);
    fields.Required("excludeButtonExclude", m_excludeButtonExclude);
    fields.Required("excludeContent", m_excludeContent);
}

void ClansCommon::Inject(Container& services) {
    BKController::Inject(services);
    m_friendsManager = services.TryGet<IFriendsManager>();
}

int ClansCommon::MyRank() const {
    const ClanMember* me = m_clan ? m_clan->Me(m_profile->ID()) : nullptr;
    return me ? static_cast<int>(me->rank) : 0;
}

void ClansCommon::Init() {
    EnableEvents();
    m_clan = m_profile->Clan();
    if (!m_clan) return;
    m_clanMembers = SortOnRating(m_clan->Members(), "");
    UpdateUI();
    m_btn3->Owner().SetActive(true);
    // Both groups see btn3, relabelled for ordinary members; kExcludeButton makes the same
    // distinction by rank when it is pressed.
    if (MyRank() > kHighestManagingRank) {
        m_btn3->SetWidget("Text", "UI_Opt_Main_Account");
        m_btn4->Owner().SetActive(true);
    } else {
        // The level may carry a fraction, and whole levels count: with a maximum of 10, a level of
        // 9.7 floors to 9 and leaves the button alone, while 10.0 dims it. The settings come
        // before SetActive and Open below because they concern the button's start and its opening
        // animation.
        if (m_clan->Level().Max() <= std::floor(m_clan->Level().Current())) {
            m_btn1->View().isEnabledOnStart = false;
            m_btn1->View().SetAnimationValue(KelAnimationEvent::Open, 0, kDimmed);
        }
        m_btn2->Owner().SetActive(true);
        m_btn1->Owner().SetActive(true);
        m_btn1->View().Open();
    }
    SetTableTab(TableTab::RatingCurrent);
    m_leave->SetWidget(
        "Text", Formatted(*m_localization, "UI_Clans_LeaveClanText",
                          {"<color=#FF8F33FF>" + m_clan->Name() + "</color>", "<size=30><color=#4CC0FFFF>", "</color></size>"}));
}

// Redraws with the tab already chosen, so a refresh doesn't throw the player back to the first
// order.
void ClansCommon::UpdateUI() {
    if (!m_clan) return;
    SetTableTab(m_currentTab);
    SetupIncreaseSizePanel();
    if (m_clan->Level().Current() >= m_clan->Level().Max()) m_btn1->View().Disable();
}

// Needs a clan. The members are sorted first because ShowClan builds the rows from m_clanMembers;
// the loop then fills row i from member i of the same list, and OnChildClick relies on that
// pairing too.
void ClansCommon::SetTableTab(TableTab tab) {
    m_panelRight->SetWidget("TableTitle", "UI_TableTab_" + EnumName(tab));
    const bool rating = tab == TableTab::RatingCurrent || tab == TableTab::RatingLastWeek;
    m_clanMembers = SortOnRating(m_clan->Members(), KeyOf(tab));
    m_panelRight->SetWidget("Text4", rating ? "UI_CT_Rating" : "UI_CT_Score");
    ShowClan(*m_clan);
    const bool lastWeek = tab == TableTab::RatingLastWeek || tab == TableTab::ContributionLastWeek;
    m_panelRight->EnableWidget("PrizeIcon", lastWeek);
    if (!m_membersItems.Empty())
        m_panelRight->SetWidget("PrizeIcon", m_tools->LoadSprite("Icon_" + EnumName(m_clan->PrizeCurrencyType())));
    const KelController::List& rows = m_membersItems.Rows();
    for (int i = 0; i < std::ssize(rows) && i < std::ssize(m_clanMembers); ++i) {
        const KelController& row = *rows[i];
        const ClanMember& member = m_clanMembers[i];
        row.SetWidget("Score", m_tools->CurrencyFormat(TabValue(member, tab)));
        row.EnableWidget("Reward", false);
        row.EnableWidget("CurrencyGroup", true);
        row.SetWidget("CurrencyValue", m_tools->CurrencyFormat(member.prize.Amount()));
        row.SetWidget("CurrencyIcon", m_tools->LoadSprite(CurrencyIconPath(member.prize)));
    }
    m_currentTab = tab;
}

// Draws the card from `clan` but the rows from m_clanMembers, which the caller must have filled
// and sorted beforehand.
void ClansCommon::ShowClan(const Clan& clan) {
    m_clanName = clan.Name();
    ShowLiteral(*m_panelLeft, "Title", clan.Name());
    m_panelLeft->SetWidget("Icon", clan.Sprite());
    m_panelLeft->SetWidget("Level",
                           m_localization->Localize("UI_Clans_Level_Formatted", static_cast<int>(clan.Level().Current())));
    // The text gets the difference and the total: with Max 30 and Current 4 the values are 26 and
    // 30.
    const int capacity = static_cast<int>(clan.FreeSlots().Max());
    m_panelLeft->SetWidget("SlotsValue", Formatted(*m_localization, "UI_Clans_FreeSlots_Formatted",
                                                   {std::to_string(capacity - static_cast<int>(clan.FreeSlots().Current())),
                                                    std::to_string(capacity)}));
    m_panelLeft->SetWidget("ScoreValue", m_tools->CurrencyFormat(clan.Score()));
    m_panelLeft->SetWidget("FeesValue", std::to_string(clan.CommonFee()) + "%");
    ShowLiteral(*m_panelLeft, "Slogan", clan.Slogan());
    const KelController::List& rows = m_membersItems.Show(*m_tools, *this, m_content->Owner(), m_clanMembers);
    // This column shows the current battle rating whatever the tab; Score, filled by SetTableTab,
    // is the one that changes with it.
    for (int i = 0; i < std::ssize(rows); ++i)
        rows[i]->SetWidget("Rating", m_tools->CurrencyFormat(m_clanMembers[i].battleRating));
}

// At the highest level it returns early and the panel keeps its earlier texts. Otherwise the level
// is also the index of the next step: at level 2 the texts compare the sizes at indexes 1 and 2,
// name levels 2 and 3, and take the price at index 2.
void ClansCommon::SetupIncreaseSizePanel() {
    const int level = static_cast<int>(std::floor(m_clan->Level().Current()));
    if (static_cast<int>(m_clan->Level().Max()) == level) return;
    const auto [now, next] = Capacities(m_clan->SizeValues(), level);
    const std::string tag = ExtensionMethods::ToHexTag(Color::White());
    m_increase->SetWidget("Text1", m_localization->Localize("UI_Clans_Level_Formatted", level));
    m_increase->SetWidget("Text3", m_localization->Localize("UI_Clans_Level_Formatted", level + 1));
    m_increase->SetWidget("Text2", m_localization->Localize("UI_Clans_Slots_Formatted", tag + std::to_string(now) + "</color>"));
    m_increase->SetWidget("Text4", m_localization->Localize("UI_Clans_Slots_Formatted", tag + std::to_string(next) + "</color>"));
    const std::vector<CurrencyValue> prices = m_clan->UpgradePrices();
    if (level >= 0 && level < std::ssize(prices)) {
        ShowPrice(*m_tools, *m_increase, "Value", "Icon", prices[level]);
        m_btnIncrease->SetWidget("Value", KelTools::CurrencyFormat(prices[level].Amount()));
    }
    if (const auto& perSlot = m_clan->MaintenancePricePerSlot()) ShowPrice(*m_tools, *m_increase, "Value1", "Icon1", *perSlot);
}

// Runs each time the popup is opened, so members who have left and old ticks don't carry over. The
// ticks are dropped first because they refer to lines about to be killed; the final
// UpdateExcludeButton then finds none and disables the button.
void ClansCommon::RebuildExcludeMemberPanel() {
    m_toggled.clear();
    while (!m_excludeMembersItems.empty()) {
        if (m_excludeMembersItems.back()) m_excludeMembersItems.back()->View().Kill();
        m_excludeMembersItems.pop_back();
    }
    const int myId = m_profile->ID();
    const bool deputy = MyRank() == static_cast<int>(ClanRank::DepCommander);
    const auto& members = m_clan->Members();
    for (int i = 0; i < std::ssize(members); ++i) {
        const ClanMember& member = members[i];
        // The player can't pick himself, nor a deputy the commander. The skips mean that a
        // position isn't an index into m_excludeMembersItems: with the player at 0, position 1
        // belongs to element 0.
        if (member.id == myId || (deputy && member.rank == ClanRank::Commander)) continue;
        auto& line = dynamic_cast<ClanExcludeMemberLine&>(AddChild(KelItem::ClanMemberExclude, m_excludeContent->Owner()));
        m_excludeMembersItems.emplace_back(line);
        line.Setup(PackEvent(ClanExcludeMemberLineSetup{.member = member, .position = i}));
    }
    UpdateExcludeButton();
}

void ClansCommon::UpdateExcludeButton() {
    m_toggled.empty() ? m_excludeButtonExclude->View().Disable() : m_excludeButtonExclude->View().Enable();
}

// A tick is recorded twice: as the line's selected state, from which ConfirmPopup collects the
// ids, and as an index in m_toggled, which decides whether the exclude button is usable. With {2,
// 5} ticked, clearing 2 leaves {5} and the button enabled; clearing 5 as well disables it.
void ClansCommon::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    if (e.Item() != KelItem::Toggle) return;
    const int index = e.Index();
    KelController* line = e.controller ? e.controller->Parent() : nullptr;
    if (selected) {
        m_toggled.push_back(index);
        if (line) line->View().Select();
    } else if (std::erase(m_toggled, index) > 0 && line) {
        line->View().Deselect();
    }
    UpdateExcludeButton();
}

void ClansCommon::OpenPopup(BKController& popup) {
    popup.Owner().SetActive(true);
    popup.View().Open();
    popup.View().Enable();
    // ConfirmPopup compares this handle with the three panels to choose its action, which lets one
    // confirm button serve them all.
    m_popupPanel = popup;
}

// Clears m_popupPanel, so a caller that depends on which popup was open must look before calling
// this. The message goes out even when no popup was open.
void ClansCommon::ClosePopup() {
    if (ui) ui->Reaction(Message::ClanAction, {ClanAction::PopupClosed});
    if (m_popupPanel) m_popupPanel->View().Disable();
    m_popupPanel = {};
}

void ClansCommon::OnChildClick(const KelViewEventArgs& e) {
    if (m_pages->WindowExists(KelWindow::TutorialClans) || !m_clan) return;
    if (e.Item() == KelItem::ClanMemberRating) {
        if (e.Index() >= 0 && e.Index() < std::ssize(m_clanMembers))
            OpenMemberPopup(m_clanMembers[e.Index()], m_profile->ID(), m_friendsManager);
        return;
    }
    if (e.Item() == KelItem::Button) OnButton(e.Index());
}

void ClansCommon::OnButton(int index) {
    // Four tabs, counted from the last enumerator; a tab added after ContributionLastWeek must
    // take its place here, or the arrows won't reach it.
    constexpr int kTabs = static_cast<int>(TableTab::ContributionLastWeek) + 1;
    switch (index) {
    case kIncreaseButton: OpenPopup(*m_increase); return m_pages->Event(KelEvent::ClanAction, {ClanAction::BasePanelOpened});
    case kManagementButton: return m_pages->Event(KelEvent::ClanAction, {ClanAction::Management});
    case kExcludeButton:
        if (MyRank() > kHighestManagingRank) return m_pages->Event(KelEvent::ClanAction, {ClanAction::ToAccount});
        m_exclude->Owner().SetActive(true);
        RebuildExcludeMemberPanel();
        OpenPopup(*m_exclude);
        m_excludeButtonExclude->View().Open();
        return m_pages->Event(KelEvent::ClanAction, {ClanAction::BasePanelOpened});
    case kLeaveButton: m_pages->Event(KelEvent::ClanAction, {ClanAction::BasePanelOpened}); return OpenPopup(*m_leave);
    case kConfirm: return ConfirmPopup();
    case kCancel:
        // OpenPopup and ClosePopup handle the panel alone. The exclude button was opened
        // separately, so it is closed separately.
        if (m_popupPanel == m_exclude) {
            m_excludeButtonExclude->View().Disable();
            m_excludeButtonExclude->View().Close();
        }
        return ClosePopup();
    case kPrevious:
    case kNext: {
        // Stepping back adds kTabs - 1 = 3, because -1 % 4 is -1 in C++ and no valid tab. From
        // RatingCurrent (0) back gives 3 % 4 = 3, ContributionLastWeek; from 3 forward gives 4 % 4
        // = 0.
        const int step = index == kNext ? 1 : kTabs - 1;
        return SetTableTab(static_cast<TableTab>((static_cast<int>(m_currentTab) + step) % kTabs));
    }
    default: return;
    }
}

void ClansCommon::ConfirmPopup() {
    if (m_popupPanel == m_exclude) {
        m_excludeButtonExclude->View().Disable();
        m_excludeButtonExclude->View().Close();
        std::vector<int> ids;
        // The ids are read from the lines because m_toggled holds positions in the clan's list,
        // which are neither ids nor line indexes.
        for (const auto& line : m_excludeMembersItems) {
            if (line && line->View().IsSelected()) ids.push_back(line->Content().id);
        }
        m_pages->Event(KelEvent::ClanAction, PackEvent(ClanActionMessage{.action = ClanAction::Exclude, .playerIds = ids}));
    } else if (m_popupPanel == m_leave) {
        m_pages->Event(KelEvent::ClanAction, {ClanAction::Leave});
    } else if (m_popupPanel == m_increase) {
        m_pages->Event(KelEvent::ClanAction, {ClanAction::Increase});
    }
    ClosePopup();
}

void ClansCommon::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // A refresh is ignored while this tab is inactive.
    if (e != KelEvent::ClanRefresh || !Owner().IsActive()) return;
    if (m_profile->Clan()) return UpdateUI();
    // Leaving by the way back returns to the hangar; a window hidden in place would leave an empty screen.
    if (m_pages->WindowExists(KelWindow::Clans)) m_pages->NavigateBack();
}

}  // namespace Orv
