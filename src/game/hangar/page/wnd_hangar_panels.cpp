/*
 * Draws the hangar's panels: player card, weapon and ammunition, daily tasks, notification marks
 * and the scrolling chat line. Ammunition slots are pooled, so a redraw adds slots or hides
 * surplus ones but removes none. The chat is the one panel that runs on by itself: two tweens
 * slide the line out and back, and the end of the second starts the next round until a new message
 * clears them.
 */
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "game/contracts/economy/task.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hangar/page/battle_readiness.h"
#include "game/hangar/page/destinations.h"
#include "game/hangar/page/wnd_hangar.h"
#include "game/hud/teams/literal_text.h"
#include "game/menus/equipment/ammunition_kinds.h"
#include "game/menus/ranks/rank_looks.h"
#include "game/social/markers/notification.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_widget.h"
#include "game/ui_framework/tools/kel_layout.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

// Counts from zero in the list from AmmunitionFor, so the second kind is the one that blinks when
// it runs out.
constexpr std::size_t kAdvertisedAmmunition = 1;
constexpr std::size_t kLongestChatLine = 300;  ///< Characters.
// Below the limit to leave room for the five characters of the ending: a line of 301 is cut to 294
// and comes out 299 long.
constexpr std::size_t kCutChatLine = 294;
constexpr float kChatEndMargin = 15;
constexpr std::string_view kNothingFits = "...";

/// Blinks the slot of ammunition that the player lacks and could afford.
void InviteToBuy(KelView& slot, const CurrencyValue& price, const Currency& balance) {
    const KelAnimation* blink = slot.GetSet(KelAnimationEvent::Custom1);
    // A balance equal to the price is enough. A blink under way is left to finish rather than
    // started over by a redraw.
    if (balance.Gold() < price.Amount().ToInt64() || !blink || blink->isPlaying) return;
    slot.PlayAnimation(KelAnimationEvent::Custom1);
}

/// A sticker travels as the name of its picture, which the bar names as a sticker rather than shows.
std::string ReadableChatLine(const IScreenTools& tools, const ILocalization& texts, const std::string& line) {
    // The last ": " parts the sender from the text. If a picture is called wave, "Ann: wave" keeps
    // "Ann: " and gets the localised sticker text after it.
    const auto colon = line.rfind(": ");
    if (colon == std::string::npos || !tools.HasSprite(line.substr(colon + 2))) return line;
    return line.substr(0, colon + 2) + texts.Localize("UI_Chat_StickerLine");
}

}  // namespace

void WndHangar::UpdatePlayerCard() {
    const LevelCalculator& levels = m_profile->LevelCalculatorMine();
    m_user->GetWidget("Text")->SetTextFinal(m_profile->PlayerName());
    ShowVipBadge(*m_user, "Text", m_profile->IsVip());
    m_user->SetWidget("TextLevel", levels.Level());
    m_user->SetWidget("Bar", levels.GetExpFromLevel(levels.Level()).Percent());
    m_user->SetWidget("Chevron", RankChevron(levels.Level()));
    m_user->SetWidget("Rank", RankName(levels.Level()));
}

// Without a main weapon the card keeps what it last showed.
void WndHangar::SetAmmo() {
    const ICoUnit* weapon = ui->GetCurrentMainCoUnit();
    if (!weapon) return;
    SetWidget("UnitName", ui->CurrentUnit()->Name());
    SetWidget("WeaponName", weapon->Name());
    LoadEntitySpriteAsync(View(), "WeaponImage", EntityType::WeaponMain, weapon->ID());

    const std::vector<IConsumable*> kinds = AmmunitionFor(weapon->ID(), *ui);
    // A weapon just bought comes without rounds, and the card says so until some are bought.
    const bool hasRounds =
        std::ranges::any_of(kinds, [&](const IConsumable* kind) { return weapon->GetConsumableCount(kind->ID()).Current() > 0; });
    EnableWidget("NoRounds", !hasRounds);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        KelView& slot = AmmoSlot(i).View();
        const float count = weapon->GetConsumableCount(kinds[i]->ID()).Current();
        if (i == kAdvertisedAmmunition && count <= 0)
            InviteToBuy(slot, kinds[i]->GetPrice(weapon->ID(), false, false), m_profile->Balance());
        LoadEntitySpriteAsync(slot, "Image", EntityType::Equipment, kinds[i]->ID());
        slot.SetWidget("Value", count);
    }
    // With three slots made for an earlier weapon and two kinds now, index 2 is hidden, and it
    // returns once a weapon needs it.
    for (std::size_t i = 0; i < m_itemsAmmo.size(); ++i) m_itemsAmmo[i]->Owner().SetActive(i < kinds.size());
}

KelController& WndHangar::AmmoSlot(std::size_t index) {
    if (index == m_itemsAmmo.size()) {
        m_itemsAmmo.emplace_back(m_ammoParent->AddChild(KelItem::AmmoSlot))->View().index = static_cast<int>(index);
        MuteUnoffered(*m_pages, *m_itemsAmmo.back(), BKPage::Ammo);
    }
    return *m_itemsAmmo[index];
}

void WndHangar::UpdateTasks() {
    // The layout has to be settled first, because the titles below are fitted to the width of
    // their widgets.
    Rect().ForceLayout();
    const auto& tasks = m_profile->DailyTasks();
    EnableWidget("Tasks", !tasks.empty());
    for (std::size_t i = 0; i < m_taskItems.size(); ++i) {
        const BKController& row = *m_taskItems[i];
        row.Owner().SetActive(i < tasks.size());
        if (i >= tasks.size()) continue;
        const Task& task = *tasks[i];
        row.SetWidget("Icon", m_tools->LoadResourceSprite(task.Icon()));
        KelWidget* title = row.GetWidget("Title");
        const std::string name = m_localization->Localize(task.Name());
        const std::string fitted =
            title && title->TextComp() ? KelTools::FitTitle(*title->TextComp(), name, title->Rect().Width()) : name;
        // A title of which nothing fits is left as it was.
        if (title && fitted != kNothingFits) title->SetTextFinal(fitted);
        row.SetWidget("Value", Format("{0} / {1}", task.Progress().Current(), task.Progress().Max()));
        row.SetWidget("Bar", task.Progress().Percent());
    }
}

void WndHangar::UpdateTasksNotification() {
    if (!m_noteTasks) return;
    const bool isAnyCompleted = std::ranges::count(m_profile->DailyTasks(), Status::Completed, &Task::Status) > 0;
    isAnyCompleted ? m_noteTasks->View().Open() : m_noteTasks->View().Close();
}

// Only an Actions marker counts. Inactive closes the mark, Warning opens it with the marker's
// number, and other states leave it as it is.
void WndHangar::UpdateOffersNotification(const Notification* marker) {
    if (!m_noteActions || !marker || marker->Type() != NotificationType::Actions) return;
    if (marker->State() == NotificationState::Inactive) m_noteActions->View().Close();
    if (marker->State() != NotificationState::Warning) return;
    m_noteActions->SetWidget("Value", marker->IntValue());
    m_noteActions->View().Open();
}

void WndHangar::UpdateChatMessage() {
    if (m_lastMessage == m_profile->LastChatMessage()) return;
    m_lastMessage = m_profile->LastChatMessage();
    // Counted in UTF-32 so that the cut falls between code points, where a cut in UTF-8 bytes
    // could split one. The leading space counts too.
    const std::u32string line = ToUtf32(' ' + ReadableChatLine(*m_tools, *m_localization, *m_lastMessage));
    m_chatText->SetContent(line.size() > kLongestChatLine ? ToUtf8(line.substr(0, kCutChatLine)) + ". . ." : ToUtf8(line));
    // The old slide may have left the line shifted. Its loop is cleared before ChatTween starts
    // another, or two would pull at the same line.
    m_chatText->Rect().SetAnchoredPosition({0, m_chatText->Rect().AnchoredPosition().y});
    ClearTweens();
    ChatTween();
}

// A text 500 wide in an area of 300 overhangs by 200. After 3 seconds it slides to -215 within 6,
// rests from second 9 to 12, slides back in 1 and starts over at 13. Both tweens are created at
// once, so each delay counts from the start of the round. A text that fits stands still.
void WndHangar::ChatTween() {
    const float overhang = m_chatText->PreferredWidth() - m_chatArea->Width();
    if (overhang <= 0) return;
    SlideChat(-overhang - kChatEndMargin, 6, 3, Ease::Linear);
    TweenService().OnComplete(SlideChat(0, 1, 12, Ease::InOutSine), [this] { ChatTween(); });
}

int WndHangar::SlideChat(float x, float seconds, float delay, Ease ease) {
    RectTransform& line = m_chatText->Rect();
    // The tween works on the line through a reference, so the text has to outlive it.
    const int slide = TweenService().To<Vec2>([&line] { return line.AnchoredPosition(); },
                                              [&line](Vec2 position) { line.SetAnchoredPosition(position); },
                                              {x, line.AnchoredPosition().y}, seconds);
    TweenService().SetDelay(slide, delay);
    TweenService().SetEase(slide, ease);
    return AddTween(slide);
}

}  // namespace Orv
