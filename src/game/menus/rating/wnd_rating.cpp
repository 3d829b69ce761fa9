/*
 * Runs the leaderboard window: a summary with podium and own place, a list that opens over it, and
 * the clan tournament on the Clan tab. Init reads the player's places, picks the tab to open and
 * may arm a climb. A tab click goes through ChangeTab1 to UpdateUI, which fetches the board and
 * lets UpdateList rebuild the lines. Steps that wait for an animation go on in
 * OnViewAnimationCompleted. m_isListData tells the open list from the summary, and m_doAnimate
 * marks a climb that is armed but not started.
 */
#include "game/menus/rating/wnd_rating.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "game/battle/statistics/rating_setup.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/social/player_action_request.h"
#include "game/foundation/i_development_data.h"
#include "game/hud/teams/item_battle_player.h"
#include "game/hud/teams/literal_text.h"
#include "game/menus/clans/clans_tournament.h"
#include "game/menus/rating/popup_player_setup.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/panel_tabs.h"
#include "game/ui_layer/widgets/state_visualizer.h"

namespace Orv {
namespace {

constexpr Color kOwnName{1, 0.92156863f, 0.015686275f, 1};
// Distance from the top of the content to the first line. UpdateList subtracts it, because y falls
// towards the end of the list.
constexpr float kFirstLineY = 40;
constexpr float kListPadding = 60;
// In m_places the indices below kPodium are the podium and index kPodium is the player's own
// panel, so the assets have to supply one panel more than this.
constexpr int kPodium = 3;

}  // namespace

// Region qualifies outright, while the wider areas ask for a high place in the narrower ones. With
// region place 2 and country place 14, Country qualifies because 2 is within 3, but World does not
// because 14 is beyond 10. A missing place counts as not high enough.
bool WndRating::AnimatesClimb(RatingArea area, const OrderedMap<RatingArea, int>& places) {
    const int* region = places.Find(RatingArea::Region);
    const int* country = places.Find(RatingArea::Country);
    switch (area) {
    case RatingArea::Region: return true;
    case RatingArea::Country: return region && *region <= 3;
    case RatingArea::World: return country && *country <= 10 && region && *region <= 3;
    default: return false;
    }
}

// The place panels are picked by position, so their order in the assets decides which place each
// one shows. The second row of tabs may be absent, and Init tests for it.
void WndRating::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("itemSize", m_itemSize);
    fields.Optional("animationTime", m_animationTime);
    fields.Required("content", m_content);
    fields.Required("tabs1", m_tabs1);
    fields.Optional("tabs2", m_tabs2);
    fields.Required("top", m_top);
    fields.Required("listCont", m_listCont);
    fields.Required("btnMore", m_btnMore);
    fields.Required("scrollBar", m_scrollBar);
    fields.Required("awardLine", m_awardLine);
    fields.Required("scrollC", m_scrollC);
    fields.Required("myPlace", m_myPlace);
    fields.Required("places", m_places);
    fields.Required("placesInList", m_placesInList);
    fields.Required("panelTournament", m_panelTournament);
    fields.Optional("sound1", m_sound1);
    fields.Optional("sound2", m_sound2);
    fields.Optional("sound3", m_sound3);
}

void WndRating::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_statistics);
    // May stay null; OnFrame checks it before use.
    m_developmentData = services.TryGet<IDevelopmentData>();
    m_inputDevices = &services.Get<Input>();
}

// Without a type the window behaves as one opened outside a battle: the More button appears and
// Back can fold the list away. Init reads m_type, so it has to be set before that.
void WndRating::OnSetup(const KelParams& param) {
    m_type = UnpackEvent<WndRatingSetup>(param).type.value_or(RequestScoresType::None);
}

void WndRating::Init() {
    // Moves this window to just before the top panel among their siblings. The clamp keeps the
    // index at 0 when the panel itself comes first.
    if (m_pages->WindowExists(KelWindow::PanelTop))
        Owner().SetSiblingIndex(std::max(0, m_pages->GetWindowSiblingIndex(KelWindow::PanelTop) - 1));
    if (m_type != RequestScoresType::EndBattle) m_btnMore->View().Enable();

    std::vector<int> places;
    std::vector<int> shifts;
    const auto standing = m_statistics->GetRatingsPlaces();
    const OrderedMap<RatingArea, int> none;
    // With no standing, the lookups below run on the empty map. Every place is then null, and
    // standing is never dereferenced.
    const auto& held = standing ? standing->places : none;
    for (const RatingArea area : EnumValues<RatingArea>()) {
        const int* place = held.Find(area);
        const int shift = place ? standing->shifts.ValueOr(area, 0) : 0;
        // -1 stands for having no place in the area. Both vectors get one entry for each area, in
        // enum order, so they stay aligned.
        places.push_back(place ? *place : -1);
        shifts.push_back(shift);
        // Arms at most one climb, for the first area in enum order where the player rose and the
        // climb qualifies. A positive shift is the number of places won: place 5 with shift 3
        // stores 8 as the old place and 5 as the new.
        if (!m_doAnimate && place && shift > 0 && AnimatesClimb(area, held)) {
            m_currentTab1 = m_tabWithAnimation = area;
            m_doAnimate = true;
            m_animatePlaces = {static_cast<float>(*place + shift), static_cast<float>(*place)};
        }
    }
    // An armed climb decides which tab opens first; otherwise it is World.
    const RatingArea automatic = m_doAnimate ? m_tabWithAnimation : RatingArea::World;
    m_tabs1->Set(TabsSetup{.autoClick = static_cast<int>(automatic), .source = TabEnumOf<RatingArea>(), .text = "RatingArea"});
    m_tabs1->Setup(PackEvent(RatingTabsSetup{.places = std::move(places), .changes = std::move(shifts)}));
    if (m_tabs2) m_tabs2->Set(TabsSetup{.source = TabEnumOf<RatingPeriod>(), .text = "RatingPeriod"});
    if (!m_pages->IsGamepad()) {
        if (KelWidget* frame = m_scrollBar->GetWidget("JoyFrame")) frame->Owner().SetLocalScale(Vec3(0));
    }
    // The climb plays inside the list, so the list opens at once. Its finished Open animation then
    // starts the climb.
    if (m_doAnimate) ShowList();
    ShowOwnBack();
}

// A friend added or removed rebuilds the tab on display; other responses leave the window as it
// is.
void WndRating::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::PlayerResponse) return;
    const PlayerActionRequest action = UnpackEvent<PlayerActionMessage>(param).action;
    if (action != PlayerActionRequest::AddFriend && action != PlayerActionRequest::RemoveFriend) return;
    // The lines are made anew, so a climb that still moves them ends first.
    StopClimb();
    UpdateUI();
}

// Lowers the flag as well as dropping the tweens, so that a lift-off animation which completes
// later finds MoveStart refusing to go on. A climb that is armed but not started stays armed,
// since m_doAnimate is untouched.
void WndRating::StopClimb() {
    if (!m_isAnimating) return;
    m_isAnimating = false;
    ClearTweens();
}

void WndRating::OnChildClick(const KelViewEventArgs& e) {
    switch (e.Item()) {
    case KelItem::TabRating: return ChangeTab1(e.Index());
    case KelItem::Rating: {
        // A line keeps the index it was built with, and m_list keeps that same order, so the click
        // still finds the right player after Land has reordered m_items.
        if (e.Index() < 0 || e.Index() >= std::ssize(m_list)) return;
        const Rating& entry = *m_list[e.Index()];
        if (entry.IsMe()) return;
        return m_pages->Event(KelEvent::PlayerClicked,
                              PackEvent(WndPopupPlayerSetup{.type = PopupType::Other, .player = entry.player}));
    }
    case KelItem::Button:
        if (e.Index() == kBackButton) return ButtonBack();
        if (e.Index() == kMoreButton) {
            m_btnMore->View().Disable();
            return ShowList();
        }
        return;
    default: return;
    }
}

void WndRating::ChangeTab1(int index) {
    // Leaving the climb's tab ends the climb, because UpdateUI is about to replace the lines that
    // its tweens move.
    if (index != static_cast<int>(m_tabWithAnimation)) {
        m_isAnimating = false;
        ClearTweens();
    }
    EnableWidget("BgrRight", index == static_cast<int>(RatingArea::Clan));
    m_currentTab1 = static_cast<RatingArea>(index);
    UpdateUI();
    Rect().ForceLayout();
    // Comes after the forced layout, so that the position is read against the new sizes, and
    // brings a view outside 0 to 1 back into range.
    m_scrollC->SetHorizontalNormalizedPosition(Clamp01(m_scrollC->HorizontalNormalizedPosition()));
}

// After a battle the list is the whole visit, so Back leaves the window. Otherwise the first Back
// folds the list into the summary and the next one leaves.
void WndRating::ButtonBack() {
    if (m_type == RequestScoresType::EndBattle || !m_isListData) return m_pages->NavigateBack();
    HideList();
}

// UpdateUI calls this again whenever it runs with the list open, so it has to bear repetition.
// m_isListData is set before ShowOwnBack, which reads it. The end of the Open animation comes back
// through OnViewAnimationCompleted.
void WndRating::ShowList() {
    m_isListData = true;
    m_tools->PlaySound(sound);
    m_listCont->Owner().SetActive(true);
    m_listCont->View().Open();
    m_listCont->View().Enable();
    m_listCont->CanvasGroup().SetTakesPointer(true);
    if (Scrollbar* bar = m_scrollC->Bar(kVertical)) bar->SetIsInteractable(true);
    m_btnMore->View().Disable();
    ShowOwnBack();
}

// Works from m_type and m_isListData, so callers must change those first.
void WndRating::ShowOwnBack() {
    const bool isShown = m_type == RequestScoresType::EndBattle || m_isListData;
    if (KelController* back = GetChild(KelItem::Button, kBackButton)) back->Owner().SetActive(isShown);
    m_top->EnableWidget("Text", isShown);
}

void WndRating::HideList() {
    m_isListData = false;
    ShowOwnBack();
    m_listCont->View().Disable();
    View().PlayAnimation(KelAnimationEvent::Custom5);
    if (Scrollbar* bar = m_scrollC->Bar(kVertical)) bar->SetIsInteractable(false);
    // The Clan tab has no list behind the More button, so the button stays hidden there.
    if (m_currentTab1 != RatingArea::Clan) m_btnMore->View().Enable();
    m_awardLine->View().Close();
}

// Empties the summary when there is no board to show. m_cleared remembers that panels were hidden,
// so that the next board plays Custom2 once in answer to the Custom1 played here.
void WndRating::Clear() {
    m_top->SetWidget("Tab", "");
    for (const auto& place : m_places) {
        if (!place) continue;
        place->View().Disable();
        m_cleared = true;
    }
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

void WndRating::UpdateUI() {
    m_top->SetWidget("Text", m_localization->Localize("UI_Back"));
    // The tournament panel replaces the board here, so this branch returns before any ratings are
    // fetched.
    if (m_currentTab1 == RatingArea::Clan) {
        Clear();
        EnableWidget("Text", false);
        m_panelTournament->Owner().SetActive(true);
        m_panelTournament->View().Enable();
        if (m_isListData) HideList();
        m_btnMore->View().Disable();
        return;
    }
    m_isListData ? ShowList() : m_btnMore->View().Enable();
    m_panelTournament->View().Disable();
    // Null when the service has no board for this area and period. The summary is then cleared,
    // and nothing below may touch m_ratings.
    m_ratings = m_statistics->GetRatings(m_currentTab1, m_currentTab2);
    if (!m_ratings) {
        KelDebug::Log(KelDebug::Source::Temp, "{0} + {1} RATINGS IS NULL", m_currentTab1, m_currentTab2);
        return Clear();
    }
    if (std::exchange(m_cleared, false)) View().PlayAnimation(KelAnimationEvent::Custom2);
    m_top->SetWidget("Tab", ToUpper(m_localization->Localize(m_ratings->name)));
    m_top->SetWidget("Time", KelTools::GetTimeString(std::max(0, m_ratings->duration), 2, true));
    UpdateList();

    const Rating::List& board = m_ratings->list;
    // Each board tells its own prizes: one without any (the friends') shows none, not those of the tab before.
    const bool hasPrizes =
        std::ranges::any_of(board | std::views::take(kPodium), [](const auto& entry) { return entry->award.has_value(); });
    m_top->EnableWidget("PrizesTitle", hasPrizes);
    for (int index = 0; index < kPodium; ++index) {
        // Widget names count from 1, so index 0 fills Medal1, Money1, Award1_Value and Wreath1.
        const std::string position = std::to_string(index + 1);
        // A board shorter than the podium gives null: with two entries the third panel, wreath,
        // medal and prize are all hidden. An entry without an award keeps its panel and wreath but
        // loses the medal and prize.
        const Rating* entry = index < std::ssize(board) ? board[index].get() : nullptr;
        const bool hasAward = entry && entry->award;
        if (hasAward) {
            m_top->View().SetWidget("Money" + position, m_tools->LoadSprite("Icon_" + entry->award->StringCurrency()), true);
            m_top->SetWidget("Award" + position + "_Value", m_tools->CurrencyFormat(entry->award->Amount()));
        }
        m_top->EnableWidget("Medal" + position, hasAward);
        m_top->EnableWidget("Money" + position, hasAward);
        m_top->EnableWidget("Award" + position + "_Value", hasAward);
        EnableWidget("Wreath" + position, entry != nullptr);
        KelController& panel = *m_places.at(index);
        if (entry) {
            SetupPlace(panel, *entry);
            panel.View().Enable();
        } else {
            panel.View().PlayAnimation(KelAnimationEvent::Custom1);
            panel.View().Disable();
        }
    }
    if (const Rating* me = m_ratings->Me()) {
        View().PlayAnimation(KelAnimationEvent::Custom4);
        // The podium already shows places 1 to 3, so the extra panel opens from place 4 on. Place
        // 7 fills m_places[3]; place 2, or a board without the player, closes the panel.
        if (me->place > kPodium) {
            SetupPlace(*m_places.at(kPodium), *me);
            return m_myPlace->View().Open();
        }
    }
    m_myPlace->View().Close();
}

// Panels are reused from board to board, so the prize widgets are switched off explicitly when
// there is nothing to show. On the Friends tab they stay off even for an entry that carries an
// award.
void WndRating::SetupPlace(KelController& panel, const Rating& entry) const {
    panel.SetWidget("Portrait", entry.Sprite() ? Value(entry.Sprite()) : Value(m_tools->EmptySprite()));
    ShowLiteral(panel, "Name", entry.Name());
    panel.SetWidget("Exp_Value", m_tools->CurrencyFormat(entry.score));
    panel.SetWidget("Flag", m_tools->LoadSprite(entry.Country() + "@1x", false));
    panel.SetWidget("Chevron", SmallChevron(entry.Chevron()));
    const bool showsAward = m_currentTab1 != RatingArea::Friends && entry.award;
    if (showsAward) {
        panel.SetWidget("Money", m_tools->LoadSprite("Icon_" + entry.award->StringCurrency()));
        panel.SetWidget("Award_Value", m_tools->CurrencyFormat(entry.award->Amount()));
    }
    panel.EnableWidget("Money", showsAward);
    panel.EnableWidget("Award_Value", showsAward);
}

// Fills the prize panel beside one of the first rows, or hides it when the entry has no award.
void WndRating::SetupPlaceInList(KelController& panel, const Rating& entry) const {
    if (!entry.award) return panel.View().Disable();
    panel.View().Enable();
    panel.SetWidget("Icon", m_tools->LoadSprite("Icon_" + entry.award->StringCurrency()));
    panel.SetWidget("Value", m_tools->CurrencyFormat(entry.award->Amount()));
}

void WndRating::UpdateList() {
    // m_items is emptied before the lines are killed, so code that runs meanwhile cannot reach a
    // dying line through it.
    for (const auto& line : std::exchange(m_items, {})) {
        if (line) line->View().Kill();
    }
    // ReorderForClimb may reshuffle this list. The board in m_ratings keeps the final order, which
    // UpdatePlace and Land rely on.
    m_list = m_ratings->list;
    const bool showsClimb = ReorderForClimb();
    const int count = static_cast<int>(m_list.size());
    // The loop below reaches one prize panel per row, so on a short board the later panels would
    // keep the prizes of the board before. All are hidden first, and the loop shows those it
    // needs.
    if (count <= 2) {
        for (const auto& panel : m_placesInList) {
            if (panel) panel->View().Disable();
        }
    }
    for (int i = 0; i < count; ++i) {
        KelController& line = AddChild(KelItem::Rating, m_content->Owner());
        line.SetPositionSimple({0, -(i * m_itemSize) - kFirstLineY});
        // The index comes back in the click event, where OnChildClick looks it up in m_list.
        line.View().index = i;
        FillRow(line, *m_list[i], showsClimb ? PlaceBeforeClimb(i) : m_list[i]->place);
        m_items.emplace_back(line);
        if (i < std::ssize(m_placesInList) && m_placesInList[i]) SetupPlaceInList(*m_placesInList[i], *m_list[i]);
    }
    m_content->SetSize(1, count * kLineStep + kListPadding);
}

// Rows are found by place. For a climb from 8 to 5 on a board of places 1 to 10, the old row is 7
// and the new row 4; the player's entry moves from row 4 to row 7, and the entries of places 6 to
// 8 move up to rows 4 to 6. The indexes are stored even when no climb shows.
bool WndRating::ReorderForClimb() {
    const int count = static_cast<int>(m_list.size());
    int oldIndex = -1;
    int newIndex = 0;
    for (int i = 0; i < count; ++i) {
        if (m_list[i]->place == static_cast<int>(m_animatePlaces.x)) {
            oldIndex = i;
        } else if (m_list[i]->place == static_cast<int>(m_animatePlaces.y)) {
            newIndex = i;
        }
    }
    // The old place may lie beyond the end of the board; the climb then starts from the last row.
    if (oldIndex < 0) oldIndex = count - 1;
    m_animateIndexes = {static_cast<float>(oldIndex), static_cast<float>(newIndex)};
    // Only the board of the climb shows the order before it.
    const bool showsClimb = m_doAnimate && m_currentTab1 == m_tabWithAnimation && count > 0;
    if (showsClimb) {
        const auto moving = m_list[newIndex];
        m_list.erase(m_list.begin() + newIndex);
        m_list.insert(m_list.begin() + std::min(oldIndex, static_cast<int>(m_list.size())), moving);
    }
    return showsClimb;
}

// Expects m_list as ReorderForClimb left it. In the climb from 8 to 5, row 7 holds the player and
// says 8, while rows 4 to 6 hold places 6, 7 and 8 and say 5, 6 and 7. Rows outside that span keep
// their place.
int WndRating::PlaceBeforeClimb(int row) const {
    const int oldIndex = static_cast<int>(m_animateIndexes.x);
    const int newIndex = static_cast<int>(m_animateIndexes.y);
    if (row == oldIndex) return static_cast<int>(m_animatePlaces.x);
    const int place = m_list[row]->place;
    return row >= newIndex && row < oldIndex ? place - 1 : place;
}

// The place is passed apart from the entry, because a row waiting for a climb shows an earlier
// place than entry.place.
void WndRating::FillRow(KelController& line, const Rating& entry, int place) const {
    ShowLiteral(line, "Name", entry.Name());
    line.SetWidget("Place", place);
    line.EnableWidget("AwardValue", entry.award.has_value());
    line.EnableWidget("AwardIcon", entry.award.has_value());
    if (entry.award) {
        line.SetWidget("AwardValue", m_tools->CurrencyFormat(entry.award->Amount()));
        line.SetWidget("AwardIcon", m_tools->GetPriceIcon(entry.award->Type()));
    }
    line.SetWidget("ScoreValue", m_tools->CurrencyFormat(entry.score));
    line.SetWidget("Flag", m_tools->LoadSprite(entry.Country() + "@1x", false));
    line.SetWidget("Chevron", SmallChevron(entry.Chevron()));
    if (entry.IsMe()) {
        line.SetWidget("Name", kOwnName);
        line.View().ShowWidget("FrameActive", true);
        if (KelWidget* frame = line.GetWidget("FrameActive")) frame->SetAlpha(1);
    }
    if (auto* flags = line.Owner().GetComponent<PlayerStateVisualizer>()) {
        flags->SetState(PlayerFlags(entry.IsMe(), entry.IsMe() || entry.player->IsOnline(), false));
    }
}

// Carries on whatever had to wait for an animation: the opened tournament selects a clan, the
// opened list starts the climb or scrolls, and a line that finished Custom1 or Custom2 begins its
// glide or lands.
void WndRating::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    if (&controller == m_panelTournament.Get() && e == KelAnimationEvent::Open) return ClickFirstClan();
    if (&controller == m_listCont.Get() && e == KelAnimationEvent::Open) {
        // Animate lowers m_doAnimate once it accepts the rows, so opening the list again just
        // scrolls.
        if (m_doAnimate) return Animate(static_cast<int>(m_animateIndexes.x), static_cast<int>(m_animateIndexes.y));
        // An empty board leaves -1 in m_animateIndexes.x, so row 0 is used instead.
        const int target = m_items.empty() ? 0 : static_cast<int>(m_animateIndexes.x);
        const int tween = TweenService().DOVerticalNormalizedPos(*m_scrollC, ScrollTo(target), 1);
        TweenService().SetEase(tween, TweenEase::InOutCubic);
        AddTween(tween);
        return;
    }
    if (!controller.View().IsItem() || controller.View().item != KelItem::Rating) return;
    if (e == KelAnimationEvent::Custom1) return MoveStart(controller);
    if (e == KelAnimationEvent::Custom2) return Land();
}

// Picks the first line of the first league that has lines, passing over empty leagues and dead
// handles. With no lines at all nothing is chosen.
void WndRating::ClickFirstClan() {
    for (const auto& block : m_panelTournament->LeagueItems()) {
        if (!block || block->Items().empty() || !block->Items().front()) continue;
        ClanRatingLine& first = *block->Items().front();
        first.View().Click(true);
        // A simulated click reaches no controller, so the line's work is done here.
        m_panelTournament->ChooseLine(first);
        return;
    }
}

}  // namespace Orv
