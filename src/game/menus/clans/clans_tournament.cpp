/*
 * Draws the clan tournament as a table of league blocks beside a card for one clan and its
 * members. SetTableTab builds a block for each league of the chosen table, and the block in turn
 * sets up a line for each place. A click on a line only sends a request for the clan's details;
 * the card is filled later, when a ClanRefresh event carries a clan. The shown clan's id and
 * sorted members are kept, since later clicks on the join button and the member rows are resolved
 * from them. Inject has to run before Init, which reads the clans through the server options.
 */
#include "game/menus/clans/clans_tournament.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/clans/clan_refresh_message.h"
#include "game/contracts/clans/clan_settings.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/player_action_request.h"
#include "game/hud/teams/literal_text.h"
#include "game/menus/clans/member_popup.h"
#include "game/social/friends/i_friends_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_resolution_params.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/state_visualizer.h"

namespace Orv {
namespace {

constexpr float kLineHeight = 80;        ///< Canvas units.
constexpr float kBlockChrome = 200;      ///< A league block's height without its lines.
constexpr float kBlockMargin = 60;       ///< Taken off half the screen's width.
constexpr float kMemberRowHeight = 70;   ///< Canvas units.
constexpr float kRightSideHeight = 830;  ///< Canvas units.
constexpr int kMembersWithoutGrowth = 4;

std::string AmountText(const IScreenTools& tools, const CurrencyValue& price) {
    return tools.CurrencyFormat(price.Amount());
}

}  // namespace

void ClanRatingLine::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("colors", m_colors);
}

void ClanRatingLine::OnSetup(const KelParams& param) {
    auto setup = UnpackEvent<ClanRatingLineSetup>(param);
    m_content = std::move(setup.clan);
    m_place = setup.place;
    m_awardCurrencyValue = setup.award;
    UpdateUI();
}

// Does nothing until a setup has supplied a clan, so OnSetup stores all three values before
// calling it.
void ClanRatingLine::UpdateUI() {
    if (!m_content) return;
    SetWidget("NumberValue", m_place);
    // Places count from 1 and colours from 0, and places past the list share its last colour: with
    // four colours, place 2 takes index 1 and place 9 takes index 3. The empty list is handled
    // first because the clamp's upper bound would be -1.
    const Color color = m_colors.empty() ? Color::White() : m_colors[std::clamp(m_place - 1, 0, int(m_colors.size()) - 1)];
    SetWidget("NumberBack", color);
    // Only the first two places show the strip; for the others it is fully transparent rather than
    // disabled.
    SetWidget("Strip", color.WithAlpha(m_place == 1 || m_place == 2 ? 1.0f : 0.0f));
    const bool hasAward = m_awardCurrencyValue.Amount() > 0;
    if (hasAward) SetWidget("Award", AmountText(*m_tools, m_awardCurrencyValue));
    EnableWidget("Award", hasAward);
    SetWidget("Money", m_tools->GetPriceIcon(m_awardCurrencyValue.Type()));
    EnableWidget("Money", hasAward);
    ShowLiteral(*this, "Name", m_content->Name());
    SetWidget("Score", m_tools->CurrencyFormat(m_content->Score()));
    SetWidget("Icon", m_content->Sprite());
    if (auto* flags = Owner().GetComponent<ClanStateVisualizer>()) {
        // Clans are compared by ID, after a check that the player has a clan at all.
        const bool isOwn = m_profile->Clan() && m_profile->Clan()->ID() == m_content->ID();
        flags->SetState(isOwn ? ClanVisualState::Self : ClanVisualState::None);
    }
}

void ClanRatingLeague::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("content", m_content);
}

void ClanRatingLeague::OnSetup(const KelParams& param) {
    m_league = UnpackEvent<ClanRatingLeagueSetup>(param).league;
    SetWidget("Title", m_league.Name());
    const auto& awards = m_league.awards;
    const auto show = [this](int slot, const CurrencyValue& award) {
        SetWidget(fmt::format("Value{}", slot), AmountText(*m_tools, award));
        SetWidget(fmt::format("Money{}", slot), m_tools->GetPriceIcon(award.Type()));
    };
    // The slots are not in prize order: slot 2 takes the first prize, slot 3 the second and slot 1
    // the third. A league with fewer awards leaves the remaining slots untouched.
    if (awards.size() > 2) show(1, awards[2]);
    if (!awards.empty()) show(2, awards[0]);
    if (awards.size() > 1) show(3, awards[1]);

    // A place beyond the awards gets an amount of 0, which makes its line hide the award and the
    // currency icon. With three awards, index 5 yields 0 in the first award's currency.
    const auto awardAt = [&](std::size_t i) {
        return i < awards.size() ? awards[i] : CurrencyValue{awards.empty() ? CurrencyType::Gold : awards[0].Type(), 0};
    };
    // Lines from an earlier setup are reused: going from three clans to five sets up three lines
    // again and adds two.
    for (std::size_t i = 0; i < m_league.places.size(); ++i) {
        if (i < m_items.size() && m_items[i]) {
            m_items[i]->Setup(PackEvent(
                ClanRatingLineSetup{.clan = m_league.places[i], .place = static_cast<int>(i) + 1, .award = awardAt(i)}));
        } else {
            AddPlace(m_league.places[i], static_cast<int>(i), awardAt(i));
        }
    }
    // Surplus lines are removed from the end, so those left still match places by position. The
    // view is killed before its handle is dropped.
    while (m_items.size() > m_league.places.size()) {
        if (m_items.back()) m_items.back()->View().Kill();
        m_items.pop_back();
    }
}

void ClanRatingLeague::AddPlace(const std::shared_ptr<Clan>& clan, int position, const CurrencyValue& award) {
    // The cast to a reference throws if the created child is not a ClanRatingLine. Position counts
    // from 0, while the place passed on to the line is position + 1.
    auto& line = dynamic_cast<ClanRatingLine&>(AddChild(KelItem::ClanRatingLine, m_content->Owner()));
    line.View().index = position;
    m_items.emplace_back(line);
    line.Setup(PackEvent(ClanRatingLineSetup{.clan = clan, .place = position + 1, .award = award}));
}

void ClanRatingLeague::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    // Deselection is ignored, so the remembered line stays until another is selected or
    // ForgetSelected is called.
    if (!selected) return;
    if (auto* line = dynamic_cast<ClanRatingLine*>(e.controller.Get())) m_lastSelected = *line;
}

std::vector<ClanMember> ClansTournament::SortOnRating(const std::vector<ClanMember>& members) {
    std::vector<ClanMember> sorted = members;
    std::ranges::stable_sort(sorted, std::greater(), &ClanMember::battleRating);
    return sorted;
}

void ClansTournament::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("contentLeague", m_contentLeague);
    fields.Required("contentMembers", m_contentMembers);
    fields.Required("rightMassContent", m_rightMassContent);
    fields.Required("panelRight", m_panelRight);
    fields.Required("panelLeft", m_panelLeft);
    fields.Optional("buttonRequestClan", m_buttonRequestClan);
}

void ClansTournament::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    BKController::Inject(services);
    // The friends manager is optional, so its users must allow for null.
    m_friendsManager = services.TryGet<IFriendsManager>();
}

void ClansTournament::Init() {
    m_clans = m_serverOptions->clans;
    SetTableTab(m_currentTab);
    // There is no clan to ask to join until one is shown.
    if (m_buttonRequestClan) m_buttonRequestClan->View().Disable();
    EnableEvents();
}

void ClansTournament::SetTableTab(ClanTableTab tab) {
    // The member list is emptied before the old blocks are killed, so it holds no dying blocks
    // while the loop runs.
    for (const auto& block : std::exchange(m_leagueItems, {})) {
        if (block) block->View().Kill();
    }
    m_panelLeft->SetWidget("TableTitle", "UI_TableTab_" + EnumName(tab));
    m_currentTab = tab;
    // Without clans the title and the current tab are still updated, but the table stays empty.
    if (!m_clans) return;
    // NextWeek is the value that selects the previous week's leagues.
    const auto& leagues = tab == ClanTableTab::CurrentWeek ? m_clans->LeaguesCurrent() : m_clans->LeaguesPrevious();
    const float width = std::floor(m_pages->ResolutionParameters().ActiveWidth() / 2.0f) - kBlockMargin;
    float y = 0;
    for (const ClansLeague& league : leagues) {
        // Ten places make a block of 10 * 80 + 200 = 1000 units. y sums these heights and is
        // negated for the position, so a second block would start at -1000; the final sum sizes
        // the scrolled content.
        const float height = static_cast<float>(league.places.size()) * kLineHeight + kBlockChrome;
        auto& block = dynamic_cast<ClanRatingLeague&>(AddChild(KelItem::ClanRatingLeague, m_contentLeague->Owner()));
        block.Rect().SetSize({width, height});
        m_leagueItems.emplace_back(block);
        block.SetPositionSimple({0, -y});
        block.Setup(PackEvent(ClanRatingLeagueSetup{.league = league}));
        y += height;
    }
    m_contentLeague->SetSize(1, y);
}

void ClansTournament::ShowClan(const Clan& clan) {
    m_clanName = clan.Name();
    m_selectClanId = clan.ID();
    ShowLiteral(*m_panelRight, "Title", clan.Name());
    m_panelRight->SetWidget("Icon", clan.Sprite());
    m_panelRight->SetWidget("League", clan.LeagueName());
    m_panelRight->SetWidget("Level",
                            m_localization->Localize("UI_Clans_Level_Formatted", static_cast<int>(clan.Level().Current())));
    // The text takes two numbers, occupied slots and capacity. With a maximum of 50 and 12 current
    // free slots they are 38 and 50; Localize receives the first, and the second replaces the {1}
    // mark afterwards.
    const int capacity = static_cast<int>(clan.FreeSlots().Max());
    const std::string slots =
        Replace(m_localization->Localize("UI_Clans_FreeSlots_Formatted", capacity - static_cast<int>(clan.FreeSlots().Current())),
                "{1}", std::to_string(capacity));
    m_panelRight->SetWidget("SlotsValue", slots);
    m_panelRight->SetWidget("ScoreValue", m_tools->CurrencyFormat(clan.Score()));
    ShowLiteral(*m_panelRight, "Slogan", clan.Slogan());
    if (m_buttonRequestClan) {
        // The clan rules come with the server's options, which the game data keeps for the whole run behind its statics.
        const bool mayAsk = !m_profile->Clan() && m_profile->LevelCalculator().Level() >= ClanSettings::Current().minLevelCreator;
        mayAsk ? m_buttonRequestClan->View().Enable() : m_buttonRequestClan->View().Disable();
    }
    const auto count = static_cast<int>(clan.Members().size());
    // The first four members fit the base height, and each further one adds a row: 4 members give
    // 830, 10 give 6 * 70 + 830 = 1250.
    m_rightMassContent->SetSize(1, std::max(0, count - kMembersWithoutGrowth) * kMemberRowHeight + kRightSideHeight);
    // The sorted copy is stored because rows are matched to members by index, both in the loop
    // below and in OnChildClick.
    m_clanMembers = SortOnRating(clan.Members());
    const KelController::List& rows = m_membersItems.Show(*m_tools, *this, m_contentMembers->Owner(), m_clanMembers);
    for (int i = 0; i < std::ssize(rows); ++i) {
        KelController& row = *rows[i];
        const ClanMember& member = m_clanMembers[i];
        row.EnableWidget("Reward", false);
        row.SetWidget("Score", m_tools->CurrencyFormat(member.battleRating));
        if (auto* flags = row.Owner().GetComponent<PlayerStateVisualizer>()) {
            const bool isSelf = member.id == m_profile->ID();
            // The player counts as online without a lookup; without a friends manager everyone
            // else counts as offline.
            flags->SetState(
                PlayerFlags(isSelf, isSelf || (m_friendsManager && m_friendsManager->CheckOnOnline(member.id)), false));
        }
    }
}

void ClansTournament::ActivateLeague(const ClanRatingLeague& block) {
    for (const auto& other : m_leagueItems) {
        if (!other || other.Get() == &block || !other->LastSelected()) continue;
        // Deselect comes first because ForgetSelected clears the handle it is reached through.
        // Deselecting alone would not clear it, as OnChildSelect skips deselection.
        other->LastSelected()->View().Deselect();
        other->ForgetSelected();
    }
}

void ClansTournament::ChooseLine(ClanRatingLine& line) {
    if (!line.Content()) return;
    m_pages->Event(KelEvent::ClanAction,
                   PackEvent(ClanActionMessage{.action = ClanAction::ClanDetails, .number = line.Content()->ID()}));
    for (const auto& block : m_leagueItems) {
        if (block && block->IsParentOf(line)) ActivateLeague(*block);
    }
}

void ClansTournament::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::ClanRefresh) return;
    // Rebuilding replaces the blocks and lines, and the remembered selections go with them. The
    // tab is kept, and a message without a clan leaves the card as it was.
    SetTableTab(m_currentTab);
    if (const auto clan = UnpackEvent<ClanRefreshMessage>(param).clan) ShowClan(*clan);
}

void ClansTournament::OnChildClick(const KelViewEventArgs& e) {
    // While the clan tutorial window exists, clicks on this page are ignored.
    if (m_pages->WindowExists(KelWindow::TutorialClans)) return;
    if (e.Item() == KelItem::ClanRatingLine) {
        if (auto* line = dynamic_cast<ClanRatingLine*>(e.controller.Get())) ChooseLine(*line);
        return;
    }
    if (e.Item() == KelItem::ClanMemberRating) {
        if (e.Index() >= 0 && e.Index() < std::ssize(m_clanMembers))
            OpenMemberPopup(m_clanMembers[e.Index()], m_profile->ID(), m_friendsManager);
        return;
    }
    if (e.Item() == KelItem::Button && e.Index() == kJoinButton) {
        // The id stays at -1 until ShowClan has run, so there is no clan to send a request for.
        if (m_selectClanId < 0) return;
        return m_pages->Event(
            KelEvent::PlayerRequest,
            PackEvent(PlayerActionMessage{.action = PlayerActionRequest::JoinClanRequest, .id = m_selectClanId}));
    }
    // With only two tables, both buttons do the same thing: switch to the other one.
    if (e.Index() == kPreviousTable || e.Index() == kNextTable) {
        SetTableTab(m_currentTab == ClanTableTab::CurrentWeek ? ClanTableTab::NextWeek : ClanTableTab::CurrentWeek);
    }
}

}  // namespace Orv
