/*
 * Runs three independent windows: a star rating, a row of tournament prizes and a full-screen
 * button. The rating turns a slider value into a star number and sends it, with the index of the
 * clicked button, as a player request. The prize window takes its awards in OnSetup, from the
 * event or from samples, and Init then lays out one card for each. The full-screen button keeps
 * itself last among its siblings and plays an animation when the screen mode event arrives.
 */
#include "game/menus/rating/wnd_awards.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/hangar/tournament_award_setup.h"
#include "game/contracts/social/player_action_request.h"
#include "game/contracts/social/rate_game_request.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_random.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr int kStars = 5;
// Slider values below this count as no rating.
constexpr float kNoStarBelow = 0.05f;
// The anchored y of the first message once the reward's widgets are hidden.
constexpr float kMessageWithoutReward = -534;
constexpr float kCardsY = -60;

}  // namespace

void WndRateGame::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("main", m_main);
    fields.Required("slider", m_slider);
    fields.Required("imageStarArray", m_imageStarArray);
    fields.Required("buttonConfirm", m_buttonConfirm);
}

void WndRateGame::Init() {
    // The reward is read only behind both checks. A missing request, or one that is not Full(),
    // takes the branch that hides the reward's widgets.
    if (m_content && m_content->Full()) {
        m_main->SetWidget("Value", m_tools->CurrencyFormat(m_content->reward->Amount()));
        m_main->SetWidget("Icon", m_tools->GetPriceIcon(m_content->reward->Type()));
    } else {
        for (const char* widget : {"Message2", "Value", "Icon"}) m_main->EnableWidget(widget, false);
        if (KelWidget* message = m_main->GetWidget("Message1")) {
            message->Rect().SetAnchoredPosition({message->Rect().AnchoredPosition().x, kMessageWithoutReward});
        }
        m_main->View().PlayAnimation(KelAnimationEvent::Custom1);
    }
    m_slider->valueChanged.Subscribe(*this, [this](float value) { OnSliderValueChanged(value); });
}

void WndRateGame::OnSliderValueChanged(float value) {
    // The cast truncates, so this is an index counted from 0: a value of 0.5 gives 2, and the loop
    // below lights images 0 to 2, three stars.
    m_starNumber = static_cast<int>(value * kStars);
    if (m_starNumber > kStars - 1) return;
    // Both 0.03 and 0.1 truncate to 0, so the threshold has to tell them apart: 0.03 lights
    // nothing and disables the confirm button, 0.1 lights the first star and enables it.
    const bool none = value < kNoStarBelow;
    for (int i = 0; i < std::ssize(m_imageStarArray); ++i) {
        if (m_imageStarArray[i]) m_imageStarArray[i]->SetAlpha(!none && i <= m_starNumber ? 1.0f : 0.0f);
    }
    none ? m_buttonConfirm->View().Disable() : m_buttonConfirm->View().Enable();
}

void WndRateGame::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    // The index of whichever button was clicked goes along, so the receiver has to tell confirming
    // from declining. The window closes in either case.
    m_pages->Event(KelEvent::PlayerRequest, PackEvent(RateGameBag{.button = e.Index(), .stars = m_starNumber}));
    m_pages->Hide({KelWindow::RateGame});
}

std::vector<TournamentAward> WndTorneioAward::DemoTorneioAwards(bool three) {
    const auto demo = [](RatingArea area, std::string name, int place, int gold) {
        DemoTorneioAward award(area, {CurrencyType::Gold, gold}, place);
        award.name = std::move(name);
        // Copies the base part out of the demo type, because the list holds plain TournamentAward
        // values.
        return TournamentAward(award);
    };
    std::vector<TournamentAward> awards{demo(RatingArea::Country, "Россия", 1, 100),
                                        demo(RatingArea::Region, "Челябинская область", 4, 500)};
    if (three) awards.push_back(demo(RatingArea::World, "Мир", 7, 20000));
    return awards;
}

int WndTorneioAward::SlotOf(int i, int count) {
    if (count != 3) return i;
    // Awards 0, 1 and 2 go to the middle, the left and the right. `i` must be below `count`, or
    // the read would leave the array.
    constexpr int kSlots[] = {1, 0, 2};
    return kSlots[i];
}

void WndTorneioAward::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("btnBack", m_btnBack);
    fields.Required("itemsParent", m_itemsParent);
}

void WndTorneioAward::OnSetup(const KelParams& param) {
    auto setup = UnpackEvent<WndTorneioAwardSetup>(param);
    // An unset flag counts as false, and the event's own awards are used.
    if (setup.isDemo.value_or(false)) {
        m_awards = DemoTorneioAwards(KelTools::_50x50());
    } else {
        m_awards = std::move(setup.awards);
    }
}

void WndTorneioAward::Init() {
    if (m_awards.empty()) return KelDebug::Error(KelDebug::Source::Temp, "IUITorneioAward[] is NULL or empty");
    KelDebug::Log(KelDebug::Source::Temp, "Awards: {0}", m_awards.size());
    const int count = static_cast<int>(m_awards.size());
    for (int i = 0; i < count; ++i) {
        const TournamentAward& award = m_awards[i];
        KelController& card = AddChild(KelItem::TorneioAward, m_itemsParent->Owner());
        card.View().index = i;
        card.SetWidget("Title", award.name);
        card.SetWidget("Place", award.place);
        card.SetWidget("Value2", m_tools->CurrencyFormat(award.award.Amount()));
        card.SetWidget("Icon2", m_tools->LoadSprite("Icon_" + award.award.StringCurrency()));
        const int slot = SlotOf(i, count);
        // The row is centred on x = 0. With three cards `pairs` is 1 and the slots lie at -570, 0
        // and 570. With two they lie at -285 and 285, and with four, where `pairs` is 2, at -855,
        // -285, 285 and 855.
        const int pairs = count / 2;
        const float x = count % 2 == 1 ? kCardWidth * slot - kCardWidth * pairs
                                       : kCardWidth * slot - kCardWidth / 2 - kCardWidth * (pairs - 1);
        card.SetPositionSimple({x, kCardsY});
        // Of three cards, the two at the sides play this animation and card 0 in the middle does
        // not.
        if (count == 3 && i > 0) card.View().PlayAnimation(KelAnimationEvent::Custom1);
    }
    // Done after the cards are added, so the button still comes last if they share its parent.
    m_btnBack->Owner().SetSiblingIndex(m_btnBack->Owner().Parent()->ChildCount() - 1);
}

void WndTorneioAward::OnViewClick(const KelViewEventArgs& e) {
    BKController::OnViewClick(e);
    m_pages->Hide({KelWindow::TorneioAward});
}

void WndTorneioAward::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button) m_pages->Hide({KelWindow::TorneioAward});
}

void WndScreenController::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("button", m_button);
}

void WndScreenController::UpdateEventHandler(KelUpdateType type) {
    // Siblings added later would come after this window, so its place is renewed at each of these
    // updates and not just once in Init.
    if (type == KelUpdateType::Micro50) Owner().SetSiblingIndex(Owner().Parent()->ChildCount() - 1);
}

void WndScreenController::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::FullScreenMode) return;
    // The event is only a signal and the mode is read from the options, so they must already hold
    // the new mode when it arrives.
    m_button->View().PlayAnimation(m_options->FullScreen() ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
}

}  // namespace Orv
