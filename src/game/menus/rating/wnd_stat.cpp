/*
 * Shows the statistics page of one player, the user or someone else. OnSetup takes the player's
 * data and the rank table, and Init fills the header, person panel, statistic lines and strip of
 * ranks from them, then chooses the buttons by whether the page is the user's own. Friend and clan
 * buttons send requests through the page manager, and the friend button changes once
 * KelEventHandler sees the response. m_current holds the player's rank while the strip is built
 * and the last row scrolled to afterwards.
 */
#include "game/menus/rating/wnd_stat.h"

#include <cstdint>

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/statistic_item.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/profile/ranks.h"
#include "game/contracts/social/i_social_service.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/social/player_action_request.h"
#include "game/hud/teams/literal_text.h"
#include "game/menus/ranks/rank_looks.h"
#include "game/profile/stat_page_setup.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_resolution_params.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr float kStatScrollSeconds = 0.3f;
constexpr float kStripHalfView = 480;  ///< Canvas units: half the height of the strip's view.
constexpr float kPersonShareOfScreen = 0.62f;
constexpr float kTopPanelDelay = 0.3f;  ///< Seconds.

/// 0 below 15, then 10, 20, 30, 40 and 50 for each band of kills above deaths.
int Band(std::int64_t lead) {
    // Each bound is exclusive: a lead of 49 gives 10, 50 gives 20, 1249 gives 40 and 1250 gives
    // 50.
    constexpr std::pair<int, int> kBands[] = {{50, 10}, {250, 20}, {550, 30}, {1250, 40}};
    for (const auto [below, score] : kBands) {
        if (lead < below) return score;
    }
    return 50;
}

// Groups the rows of the strip for the colour of their locks: rows 0 to 3, 4 to 13, 14 to 20, 21
// to 27, and the rest.
int LockBand(int index) {
    return index < 4 ? 0 : index < 14 ? 1 : index < 21 ? 2 : index < 28 ? 3 : 4;
}

}  // namespace

// One slot shared by all instances, which keeps its statistics alive after a window closes until
// OnSetup stores others.
std::shared_ptr<PersonalStatistics>& WndStat::Content() {
    static std::shared_ptr<PersonalStatistics> content;
    return content;
}

int WndStat::FavouriteScore(const VehicleUpgrades& unit) {
    // Counts come from the server's answer, so a difference of two may not fit an int.
    const std::int64_t lead = std::int64_t{unit.battlesKills} - unit.battlesDeaths;
    const int forLead = lead < 15 ? 0 : Band(lead);
    const int forBattles = unit.battlesCount < 15 ? 0 : Band(lead);
    return forLead + forBattles;
}

// Appends " ." until the label fills the room, so the result may run over by part of one step.
// With a label 100 wide, steps of 8 and room for 120, the widths go 108, 116, 124 and three dots
// are added. A label that already fills the room comes back unchanged.
std::string WndStat::DotLeaders(std::string label, float room, const std::function<float(const std::string&)>& width) {
    for (float now = width(label); now < room;) {
        const float next = width(label + " .");
        // A label that can no longer widen would take dots for ever.
        if (next <= now) break;
        label += " .";
        now = next;
    }
    return label;
}

// The post button and the invitation panel may be absent, so each use tests them first.
void WndStat::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("scrollRect", m_scrollRect);
    fields.Required("user", m_user);
    fields.Required("levelCont", m_levelCont);
    fields.Required("KDCont", m_kdCont);
    fields.Required("WLCont", m_wlCont);
    fields.Required("statParent", m_statParent);
    fields.Required("panelChevrons", m_panelChevrons);
    fields.Required("panelInfoPerson", m_panelInfoPerson);
    fields.Required("btnCloseChevrons", m_btnCloseChevrons);
    fields.Required("itemRank", m_itemRank);
    fields.Required("buttonFriend", m_buttonFriend);
    fields.Required("buttonInvite", m_buttonInvite);
    fields.Optional("buttonPost", m_buttonPost);
    fields.Optional("invite", m_invite);
    fields.Required("ranksParent", m_ranksParent);
    fields.Required("grid", m_grid);
    fields.Required("locksColors", m_locksColors);
}

void WndStat::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_socialSettings);
}

void WndStat::OnSetup(const KelParams& param) {
    // Fills the shared slot and this window's own pointer, so a later window that replaces the
    // slot does not change what this one shows.
    m_content = Content() = UnpackEvent<WndStatSetup>(param).statistics;
    m_info = std::make_shared<RanksInfo>(m_mainData->RanksInfo());
    // An empty table becomes null, and Init then builds no strip of ranks.
    if (m_info->items.empty()) {
        m_info = nullptr;
        Log::Error("RanksInfo is NULL");
    }
}

void WndStat::Init() {
    if (!m_content) return;
    if (KelWidget* background = m_panelInfoPerson->GetWidget("Background")) {
        background->Rect().SetSize(0, m_pages->ResolutionParameters().ActiveWidth() * kPersonShareOfScreen);
    }
    // The top panel goes just above this window after a delay. Whether it exists is asked when the
    // action runs, because it may have opened or closed in the meantime.
    DelayedAction(kTopPanelDelay, [this] {
        if (m_pages->WindowExists(KelWindow::PanelTop))
            m_pages->SetWindowSiblingIndex(KelWindow::PanelTop, Owner().SiblingIndex() + 1);
    });
    m_user->EnableWidget("TextID", false);
    m_user->SetWidget("TextID", fmt::format("ID {}", m_content->id));
    m_levelCont->SetWidget("Value", m_content->rating);
    ShowLiteral(*m_user, "Text", m_content->name);
    InitPerson();

    const ISocialService* service = m_socialSettings->GetSocialService();
    const SocialNetworkInfo* network = service ? service->SocialNetworkInfo() : nullptr;
    if (m_content->me && m_buttonPost) {
        // Facebook counts as having no network here: the button gets no network icon and its text
        // sits at 0 instead of 30.
        const bool hasNetwork = network && network->platform != SocialPlatform::Facebook;
        if (hasNetwork) m_buttonPost->SetWidget("Icon", m_tools->LoadSprite("Icon_Social_" + network->name));
        if (KelWidget* text = m_buttonPost->GetWidget("Text")) text->Rect().SetAnchoredPosition({hasNetwork ? 30.0f : 0.0f, 4});
    }

    AddStatLines();
    m_levelCont->SetWidget("Fill", m_content->exp.Percent());
    // AddItem reads this as the player's rank, so every row has to be added before ScrollTo
    // overwrites it with a row index.
    m_current = m_content->Rank();
    if (m_info) {
        for (std::size_t i = 0; i < m_info->items.size(); ++i) AddItem();
        // Ranks count from 1 and rows from 0, so rank 3 selects row 2. A rank outside the table
        // selects nothing.
        const int first = m_content->Rank() - 1;
        if (first >= 0 && first < std::ssize(m_items) && m_items[first]) {
            m_items[first]->View().Click(true);
            // Called directly, because a simulated click does not reach OnChildClick.
            ScrollTo(first);
        }
    }

    if (m_content->me) {
        m_buttonFriend->View().Disable();
        m_buttonInvite->View().Disable();
    } else {
        m_buttonFriend->View().Enable();
        const auto& clan = m_profile->Clan();
        const ClanMember* me = clan ? clan->Me(m_profile->ID()) : nullptr;
        // Three conditions have to hold: the user is found in their own clan, holds a rank whose
        // enum value is at most 2, and the player shown has no clan.
        const bool mayInvite = me && static_cast<int>(me->rank) <= 2 && !m_content->HasClan();
        mayInvite ? m_buttonInvite->View().Enable() : m_buttonInvite->View().Disable();
    }
}

// Opens the post button on the user's own page, and only with a social network other than
// Facebook. Init has by then prepared the icon and text of the same button.
void WndStat::InitNonSteam() {
    if (!m_content || m_socialSettings->PlatformMoimirOrGCMail()) return;
    const ISocialService* service = m_socialSettings->GetSocialService();
    const SocialNetworkInfo* network = service ? service->SocialNetworkInfo() : nullptr;
    if (!network || network->platform == SocialPlatform::Facebook) return;
    if (m_content->me && m_buttonPost) {
        m_buttonPost->View().Open();
        m_buttonPost->SetPositionSimple({0, 20});
    }
}

void WndStat::InitPerson() {
    SetWidget("Portrait", m_content->sprite ? Value(m_content->sprite) : Value(m_tools->EmptySprite()));
    ShowLiteral(*this, "Name", m_content->name);
    SetWidget("Status", m_content->isOnline ? "UI_Online" : "UI_Offline");
    const int chevron = m_content->Chevron();
    m_itemRank->SetWidget("Image", RankChevron(chevron));
    // The keys of rank names count from 0, so chevron 1 reads UI_NameRank_0, as in the rows of
    // AddItem.
    m_itemRank->SetWidget("Text", fmt::format("UI_NameRank_{}", chevron - 1));
    UpdateFriendButton();

    const VehicleUpgrades* favourite = nullptr;
    for (const auto& [id, unit] : m_content->units) {
        // The strict comparison keeps the first of several equal vehicles. Without any vehicle the
        // pointer stays null and no picture is loaded.
        if (!favourite || FavouriteScore(unit) > FavouriteScore(*favourite)) favourite = &unit;
    }
    if (favourite) {
        m_panelInfoPerson->LoadEntitySpriteAsync(m_panelInfoPerson->View(), "Unit", EntityType::Unit, favourite->vehicleId);
    }
}

// Adds one line per statistic and gathers four of the values for the two ratios at the end. A
// ratio missing either value shows "_".
void WndStat::AddStatLines() {
    std::optional<float> kills, victories, deaths, defeats;
    for (std::size_t i = 0; i < m_content->statisticItemsLines.size(); ++i) {
        const StatisticItem& stat = *m_content->statisticItemsLines[i];
        KelController& line = AddChild(KelItem::StatLine, m_statParent->Owner(), fmt::format("Stat{}", i));
        line.View().index = static_cast<int>(i);
        const std::string parameter = EnumName(stat.Parameter());
        line.View().SetWidget("Icon", m_tools->LoadSprite("Stat_" + parameter), true);
        // Comes before the widget checks below, so a line without its widgets still counts towards
        // the ratios.
        switch (stat.Parameter()) {
        case StatisticParameter::Kills: kills = stat.Value(); break;
        case StatisticParameter::Victories: victories = stat.Value(); break;
        // Zero counts as one, so the ratio never divides by zero: 12 kills without a death show
        // 12.0.
        case StatisticParameter::Deaths: deaths = stat.Value() == 0 ? 1 : stat.Value(); break;
        case StatisticParameter::Defeats: defeats = stat.Value() == 0 ? 1 : stat.Value(); break;
        default: break;
        }
        // The new line has to be laid out before the width of the label's parent is read below.
        Rect().ForceLayout();
        KelWidget* value = line.GetWidget("Value");
        KelWidget* label = line.GetWidget("Text");
        if (!value || !label) continue;
        // Set before measuring, since the room for the label is what the value's text leaves free.
        value->SetTextFinal(stat.ValueStr());
        const Text* valueText = value->Owner().GetComponent<Text>();
        const Text* labelText = label->Owner().GetComponent<Text>();
        const float valueWidth = valueText ? valueText->PreferredWidth() : 0;
        const float room = label->Rect().ParentRect() ? label->Rect().ParentRect()->Width() - valueWidth : 0;
        const auto width = [labelText](const std::string& text) { return labelText ? labelText->PreferredWidth(text) : 0; };
        label->SetTextFinal(DotLeaders(m_localization->Localize("Stat_" + parameter), room, width));
    }
    const auto ratio = [](std::optional<float> a, std::optional<float> b) {
        return a && b ? fmt::format("{:.1f}", *a / *b) : std::string("_");
    };
    m_kdCont->SetWidget("Value", ratio(kills, deaths));
    m_wlCont->SetWidget("Value", ratio(victories, defeats));
}

void WndStat::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // The user's own page has no friend button to keep up to date.
    if (!m_content || m_content->me || e != KelEvent::PlayerResponse) return;
    const auto response = UnpackEvent<PlayerActionMessage>(param);
    const PlayerActionRequest action = response.action;
    const bool isFriendship = action == PlayerActionRequest::AddFriend || action == PlayerActionRequest::RemoveFriend;
    // The flag follows the response, not the click, and changes only if the response names this
    // player. A missing id is read as 0.
    if (isFriendship && response.id.value_or(0) == m_content->id) m_content->isFriend = action == PlayerActionRequest::AddFriend;
    UpdateFriendButton();
}

// Expects m_content to be set; both callers run after that check.
void WndStat::UpdateFriendButton() {
    const bool isFriend = m_content->isFriend;
    m_buttonFriend->SetWidget("Text", isFriend ? "UI_RemoveFriend" : "UI_AddFriend");
    m_buttonFriend->EnableWidget("BgrOrange", isFriend);
    m_buttonFriend->EnableWidget("BgrGreen", !isFriend);
}

// Acts on the press and only on the user's own page, where it opens the panel of chevrons together
// with the button that closes it.
void WndStat::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button || e.Index() != kRankButton || !m_content || !m_content->me) return;
    m_panelChevrons->Owner().SetActive(true);
    m_panelChevrons->View().Open();
    m_btnCloseChevrons->Owner().SetActive(true);
    m_btnCloseChevrons->View().Open();
}

void WndStat::OnChildClick(const KelViewEventArgs& e) {
    // Handled before the check on m_content, as scrolling the strip needs only the row.
    if (e.Item() == KelItem::Rank) return ScrollTo(e.Index());
    // Statistic lines share these indices; only buttons act.
    if (e.Item() != KelItem::Button || !m_content) return;
    const int id = m_content->id;
    switch (e.Index()) {
    case kLeaderboardButton: return m_pages->Event(KelEvent::PlatformShowMyLeaderboard);
    case kAchievementsButton: return m_pages->Event(KelEvent::PlatformShowMyAchievments);
    case kFriendButton:
        // Only asks for the change. The button keeps its present look until the response arrives.
        return m_pages->Event(
            KelEvent::PlayerRequest,
            PackEvent(PlayerActionMessage{
                .action = m_content->isFriend ? PlayerActionRequest::RemoveFriend : PlayerActionRequest::AddFriend, .id = id}));
    case kInviteButton:
        return m_pages->Event(KelEvent::PlayerRequest,
                              PackEvent(PlayerActionMessage{.action = PlayerActionRequest::InviteToClan, .id = id}));
    case kPostButton: return m_pages->Event(KelEvent::PlatformScreenshotPost, {KelWindow::Stat});
    case kDismissInvitation:
        // Reverses ShowInvitation, which disables the invite button while the invitation is open.
        m_buttonInvite->View().Enable();
        if (m_invite) m_invite->View().Disable();
        return;
    case kShowInvitation: return ShowInvitation();
    case kCloseRanks:
        m_btnCloseChevrons->View().Close();
        m_btnCloseChevrons->Owner().SetActive(false);
        m_panelChevrons->View().Close();
        m_panelInfoPerson->View().Open();
        return;
    default: return;
    }
}

// Makes the invitation the last sibling before opening it, then fills it from the player shown. It
// does nothing where the assets have no such panel.
void WndStat::ShowInvitation() {
    if (!m_invite) return;
    m_invite->Owner().SetSiblingIndex(m_invite->Owner().Parent()->ChildCount() - 1);
    m_invite->Owner().SetActive(true);
    m_invite->View().Open();
    m_invite->View().Enable();
    ShowLiteral(*m_invite, "Name", m_content->name);
    m_invite->SetWidget("Portrait", m_content->sprite ? Value(m_content->sprite) : Value(m_tools->EmptySprite()));
    m_invite->SetWidget("Exp", m_tools->CurrencyFormat(static_cast<std::int64_t>(m_content->exp.Current())));
    m_buttonInvite->View().Disable();
}

// Uses the current number of rows as the new index, so the row must be appended last. With rank 3,
// rows 0 to 2 show their rank's name, row 2 plays Custom1 as the current rank, and rows from 3 on
// play Custom2 and read as locked.
void WndStat::AddItem() {
    const int i = static_cast<int>(m_items.size());
    KelController& item = AddChild(KelItem::Rank, m_ranksParent->Owner());
    item.View().index = i;
    if (i >= m_current) item.View().PlayAnimation(KelAnimationEvent::Custom2);
    item.SetWidget("Image", RankChevron(i + 1));
    item.SetWidget("Text", i < m_current ? fmt::format("UI_NameRank_{}", i) : std::string("UI_Locked"));
    item.SetWidget("Level", i + 1);
    if (i == m_current - 1) item.View().PlayAnimation(KelAnimationEvent::Custom1);
    if (auto* controller = dynamic_cast<BKController*>(&item)) {
        // Moving the focus with a gamepad scrolls by the row's actual position, not by its index.
        controller->OnJoySelect.Subscribe(*this, [this](BKController& focused) { ScrollTo(focused.Rect()); });
    }
    if (!m_locksColors.empty()) {
        // A palette with fewer colours than bands uses its last colour for the bands beyond it.
        const Color lock = m_locksColors[std::min<std::size_t>(LockBand(i), m_locksColors.size() - 1)];
        // The lock is always there, but transparent on ranks the player has reached.
        item.SetWidget("Lock", lock.WithAlpha(i < m_current ? 0.0f : 1.0f));
    }
    m_items.emplace_back(item);
}

// Centres a row by its index and rests at the ends for rows within half a view of them. With no
// spacing, a centred pivot, 30 rows and a = 3, row 10 gives p = (10 - 3) / 24, about 0.29, so the
// list scrolls to about 0.71.
void WndStat::ScrollTo(int index) {
    if (m_items.empty()) return;
    m_current = index;
    const float width = static_cast<float>(m_pages->ResolutionParameters().ActiveWidth());
    const float cell = m_grid->CellSize().y;
    const float spacing = m_grid->Spacing().y;
    const float count = static_cast<float>(m_items.size());
    const float a = width / (spacing + cell) * 0.5f;
    const float b = std::trunc(a);
    float p = 0;
    if (index >= count - b) {
        p = 1;
    } else if (index > b) {
        const float pivot = m_items.front()->Rect().Pivot().y;
        // This branch needs at least b + 1 rows on either side of the strip's ends, so count
        // exceeds 2 * a and the divisor is positive. The first two terms correct for spacing and
        // for a pivot off the centre.
        p = (spacing * (index - count * 0.5f) / cell + (0.5f - pivot) + index - a) / (count - 2 * a);
    }
    AddTween(TweenService().DOVerticalNormalizedPos(*m_scrollRect, Clamp01(1 - p), kStatScrollSeconds));
}

void WndStat::ScrollTo(const RectTransform& item) {
    const float p = FocusScrollPosition(item.AnchoredPosition().y, RectTransform::Of(m_grid->Owner()).Height());
    AddTween(TweenService().DOVerticalNormalizedPos(*m_scrollRect, Clamp01(p), kStatScrollSeconds));
}

// Here 1 is the top and itemY falls down the strip. With a grid 2000 high, an item at -1000 gives
// q = -520 and -520 / 1040 + 1 = 0.5. Items near the bottom can give a value below 0, such as
// -0.27 at -1800, which ScrollTo clamps.
float WndStat::FocusScrollPosition(float itemY, float gridHeight) {
    const float q = itemY + kStripHalfView;
    if (q > 0) return 1;
    if (q < kStripHalfView - gridHeight) return 0;
    return q / (gridHeight - 2 * kStripHalfView) + 1;
}

}  // namespace Orv
