/*
 * Runs the card of one daily task, from its contents to the button that collects, replaces or
 * refreshes it. A live card that already shows a task closes its gates, is refilled behind them
 * and opens again, each step started by the end of the one before. A first set-up, a result card
 * or one whose gates are inactive is filled at once. The drawing methods read m_content without
 * testing it, so their callers, Fill and KelEventHandler, check it first. A click only sends the
 * task's slot as an event and changes nothing here.
 */
#include "game/hangar/calendar/item_task.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/core/text.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_task_manager.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_layout.h"
#include "game/ui_framework/tools/theme.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr auto kGatesClosing = KelAnimationEvent::Custom1;
constexpr auto kGatesLoading = KelAnimationEvent::Custom2;
constexpr auto kGatesOpening = KelAnimationEvent::Custom3;
constexpr auto kFlash = KelAnimationEvent::Custom4;

constexpr int kActionButton = 0;
// The numbers of widgets the code addresses by name: condition lines count from 1, reward slots
// from 0. Longer lists are cut to these sizes.
constexpr int kConditionLines = 3;
constexpr int kRewardSlots = 2;

}  // namespace

void ItemTask::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("hgroup2", m_hgroup2);
    fields.Required("animation", m_gates);
    fields.Required("actionButton", m_actionButton);
}

void ItemTask::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_taskManager);
}

void ItemTask::OnStart() {
    EnableEvents();
    View().PlayAnimation(kFlash);
}

void ItemTask::OnSetup(const KelParams& param) {
    // Has to be read before m_content is replaced below, or no set-up would count as the first.
    const bool isFirst = !m_content;
    const auto setup = UnpackEvent<TaskCardSetup>(param);
    m_content = setup.task;
    m_resultMode = param.IsEmpty() || !setup.isLive.value_or(true);  // an empty set-up is a result's
    // With its gates off, a result card passes the test below and goes straight to Fill.
    if (m_resultMode) m_gates->Owner().SetActive(false);
    if (isFirst || !m_gates->Owner().IsActive()) {
        Fill();
        // Only the card at index 1 plays the sound, so cards set up together don't each repeat it.
        if (!m_resultMode && View().index == 1) m_tools->PlaySound(sound);
        return;
    }
    // m_content already holds the new task here while the widgets still show the old one; Fill
    // waits for the gates to close.
    m_gates->PlayAnimation(kGatesClosing);
    m_tools->PlaySound(soundDeselect);
}

void ItemTask::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // Only the gates' animations drive the sequence; those of other views are passed over.
    if (m_gates != &controller.View()) return;
    // The contents are swapped at this point because the closed gates hide the change. The end of
    // the opening needs no step of its own.
    if (e == kGatesClosing) {
        Fill();
        m_gates->PlayAnimation(kGatesLoading);
    } else if (e == kGatesLoading) {
        View().PlayAnimation(kFlash);
        m_tools->PlaySound(sound);
        m_gates->PlayAnimation(kGatesOpening);
    }
}

void ItemTask::OnViewClose() {
    EnableEvents(false);
    // Inactive gates let the next set-up fill the card at once instead of waiting for an
    // animation.
    m_gates->Owner().SetActive(false);
}

void ItemTask::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // Redraws the button alone, as a new task arrives through OnSetup. The event may come before
    // the card has a task, hence the test.
    if (e == KelEvent::DailyTasksUpdated && m_content) UpdateActionButton();
}

void ItemTask::OnChildClick(const KelViewEventArgs& e) {
    if (e.Index() == kActionButton && m_content) m_pages->Event(KelEvent::TaskUpdateButton, {m_content->Slot()});
}

void ItemTask::Fill() const {
    if (!m_content) return;
    ShowHeading();
    SetWidget("Image", m_tools->LoadResourceSprite(m_content->Icon()));
    const Clamper& progress = m_content->Progress();
    SetWidget("Value1", fmt::format("{}/{}", progress.Whole(), ToInt(progress.Max())));
    SetWidget("Bar", progress.Percent());
    ShowConditions();
    ShowRewards();
    UpdateActionButton();
}

void ItemTask::ShowHeading() const {
    constexpr float kStarWidth = 45;
    constexpr float kMargins = 40;
    // Difficulty counts from 0, so the lowest still earns one star, and the second and third icons
    // appear from values 1 and 2.
    const int stars = static_cast<int>(m_content->Difficulty()) + 1;
    KelWidget& title = *GetWidget("Title");
    // The title gets what the stars and margins leave: a card 400 wide with two stars gives 400 -
    // 2 * 45 - 40 = 270.
    const float width = Rect().SizeDelta().x - float(stars) * kStarWidth - kMargins;
    title.SetSize({width, 60});
    const std::string name = m_localization->Localize(m_content->Name());
    // FitTitle works on the text component, so a title without one takes the name unfitted.
    title.SetTextFinal(title.TextComp() ? KelTools::FitTitle(*title.TextComp(), name, width) : name);
    EnableWidget("Icon2", stars >= 2);
    EnableWidget("Icon3", stars >= 3);
}

void ItemTask::ShowConditions() const {
    const Status status = m_content->Status();
    const bool isRunning = status == Status::InProgress;
    EnableWidget("ProgressBack", isRunning);
    EnableWidget("ConditionTitle", isRunning);

    // A finished task lists its last two steps, and ticks off those that are taken.
    const auto lines =
        isRunning ? m_content->Descriptions() : std::vector<std::string>{"UI_Task_Completed", "UI_Task_RewardReceived"};
    // Completed ticks the first line only, as the reward still waits; any other status that isn't
    // InProgress ticks both.
    const int taken = isRunning ? 0 : status == Status::Completed ? 1 : 2;
    for (int i = 0; i < kConditionLines; ++i) {
        const std::string line = fmt::format("Condition_{}", i + 1);
        // The text is set only within the list's length, while the loop goes on to hide the lines
        // a previous task may have used.
        if (i < std::ssize(lines)) SetWidget(line, lines[i]);
        for (const std::string& widget : {line, fmt::format("ConditionPoint_{}", i + 1)}) {
            EnableWidget(widget, i < std::ssize(lines));
            SetWidget(widget, ThemeColor(i < taken ? "success" : "text"));
        }
    }
}

void ItemTask::ShowRewards() const {
    const auto& rewards = m_content->Rewards();
    for (int i = 0; i < kRewardSlots; ++i) {
        const std::string amount = fmt::format("Reward_{}", i);
        if (i >= std::ssize(rewards)) {
            // A card is reused for other tasks, so a slot left over from a task with more rewards
            // must be hidden, and shown again when it is needed.
            View().HideWidget(amount, true);
            continue;
        }
        View().ShowWidget(amount, true);
        SetWidget(amount, m_tools->CurrencyFormat(rewards[i].Amount()));
        SetWidget(fmt::format("RewardType_{}", i), m_tools->GetPriceIcon(rewards[i].Type()));
    }
}

bool ItemTask::FocusReward() const {
    if (!m_content || m_content->Status() != Status::Completed) return false;
    m_actionButton->TakeFocus();
    return true;
}

bool ItemTask::FocusFirstReward(const OrderedMap<int, Handle<KelController>>& cards) {
    // Stops at the first card that takes the focus, so a later one can't draw it away. Entries
    // that aren't task cards are skipped.
    return std::ranges::any_of(cards, [](const auto& entry) {
        const auto* task = dynamic_cast<const ItemTask*>(entry.second.Get());
        return task && task->FocusReward();
    });
}

void ItemTask::UpdateActionButton() const {
    const Status status = m_content->Status();
    const bool isCompleted = status == Status::Completed;
    const BKController& button = *m_actionButton;
    // Among results the button serves only to collect, so it goes away unless the task is
    // completed; a live card keeps it for replacing or refreshing.
    button.Owner().SetActive(isCompleted || !m_resultMode);
    button.SetWidget("Caption", isCompleted                 ? "UI_Task_ReceiveReward"
                                : status == Status::Awarded ? "UI_Task_Refresh"
                                                            : "UI_Task_Replace");
    button.EnableWidget("Ready", isCompleted);
    // A reward waiting to be taken is what the player came for, so Enter takes it.
    m_actionButton->focusFirst = isCompleted;
    m_hgroup2->SetActive(!isCompleted);

    // No price means that free replacements are shown in its place. A price of zero is still shown
    // as a price, but isn't marked as spending.
    const std::optional<CurrencyValue> price = m_taskManager->UpdatePrice(*m_content);
    m_actionButton->SetSpends(price && price->Amount() > 0);
    button.EnableWidget("Caption2", !price);
    button.EnableWidget("Value", price.has_value());
    button.EnableWidget("Icon", price.has_value());
    if (price) {
        button.SetWidget("Value", m_tools->CurrencyFormat(price->Amount()));
        button.SetWidget("Icon", m_tools->GetPriceIcon(price->Type()));
    } else {
        const Clamper free = m_taskManager->FreeReplace();
        button.SetWidget("Caption2", Format(m_localization->Localize("UI_Task_FreeReplace"), free.Whole(), ToInt(free.Max())));
    }
}

}  // namespace Orv
