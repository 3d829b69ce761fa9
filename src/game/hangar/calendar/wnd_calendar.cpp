/*
 * Runs a window of three tabs and keeps its day cards, task cards and countdown up to date. Init
 * builds the cards once; after that a tab choice only opens, closes or slides the containers. A
 * press on a task goes through OnTaskButton, which either asks for the update at once or first
 * puts up a message box, and RequestUpdate sends the slot on. When DailyTasksUpdated arrives,
 * RefreshCards sets up the cards again. The pressed slot and the slot being updated carry the
 * request across these separate events.
 */
#include "game/hangar/calendar/wnd_calendar.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_task_manager.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/task_update_message.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/hangar/calendar/item_task.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/widgets/scroll_to_card.h"

namespace Orv {

void WndCalendar::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("btnTasks", m_btnTasks);
    fields.Required("contCalendar", m_contCalendar);
    fields.Required("contTasks", m_contTasks);
    fields.Required("contButtons", m_contButtons);
    fields.Required("contChain", m_contChain);
    fields.Required("sRectDaily", m_sRectDaily);
    fields.Required("tasksParent", m_tasksParent);
}

void WndCalendar::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_taskManager);
}

void WndCalendar::Init() {
    // The distances are taken from the window's own width, so each container leaves by a full
    // window: the days to negative x, the tasks to positive x.
    const float width = Rect().Size().x;
    m_contCalendar->View().SetAnimationValue(KelAnimationEvent::Cease, KelAnimation::Type::Move, {-width, 0, 0, 0});
    m_contTasks->View().SetAnimationValue(KelAnimationEvent::Close, KelAnimation::Type::Move, {width, 0, 0, 0});
    m_btnTasks->View().clickAfterOpen = true;
    // Takes over the top panel's index in the sibling order, and leaves the order alone when that
    // panel does not exist.
    if (m_pages->WindowExists(KelWindow::PanelTop))
        m_pages->SetWindowSiblingIndex(View().window, m_pages->GetWindowSiblingIndex(KelWindow::PanelTop));

    AddDays();
    // Cards are kept by slot, because later events name a slot; the view index is just a running
    // count that starts at 1.
    for (int count = 0; const auto& task : m_taskManager->ActiveTasks())
        m_taskCards[task->Slot()] = m_contTasks->AddItem(KelItem::Task, m_tasksParent, ++count, {task});
    // Fills the label now, so that it does not wait for the first timed update.
    ShowTimeLeft();
    EnableUpdate();
}

void WndCalendar::AddDays() {
    const auto awards = m_mainData->Rewards();
    // Without awards the tab gets no cards and m_today stays empty, which OnViewAnimationCompleted
    // checks before it scrolls.
    if (!awards) return;
    for (int index = 0; const auto& day : awards->Days()) {
        KelController& card = m_contCalendar->AddItem(KelItem::Calendar, m_sRectDaily->Content().Owner(), index++, {day});
        // Remembered for the scroll that follows once the container has opened.
        if (day->Current()) m_today = card;
    }
}

void WndCalendar::UpdateEventHandler(KelUpdateType type) {
    if (type == KelUpdateType::Micro200) ShowTimeLeft();
}

void WndCalendar::ShowTimeLeft() const {
    // A time that has run out, such as -3, is shown as 0.
    m_contTasks->SetWidget("Time", KelTools::GetTimeString(std::max(m_taskManager->UpdateTime(), 0), 2, true));
}

void WndCalendar::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    constexpr int kDaysTab = 0;
    constexpr int kTasksTab = 1;
    constexpr int kChainTab = 2;
    // A change of tab can also report the tab that lost the selection. Only the selected one is
    // acted on, since it alone decides the state of all four containers.
    if (e.Item() != KelItem::Tab || !selected) return;
    const bool showsDays = e.Index() == kDaysTab;
    m_contTasks->View().Perform(e.Index() == kTasksTab ? KelViewEvent::Open : KelViewEvent::Close);
    m_contChain->View().Perform(e.Index() == kChainTab ? KelViewEvent::Open : KelViewEvent::Close);
    m_contButtons->View().Perform(showsDays ? KelViewEvent::Open : KelViewEvent::Close);
    // The days are slid in and out by animation, while the other containers are opened and closed.
    // Cease uses the distance that Init set.
    m_contCalendar->View().PlayAnimation(showsDays ? KelAnimationEvent::Actuate : KelAnimationEvent::Cease);
}

void WndCalendar::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // Animations of child containers are reported here too, so the controller has to be compared
    // and not just the event.
    if (e == KelAnimationEvent::Open && m_contCalendar == &controller && m_today)
        ScrollToCard(*m_sRectDaily, m_today->View().Rect());
    // The tasks come into sight after the window opened, and a reward waiting among them is what Enter takes.
    if (e == KelAnimationEvent::Open && m_contTasks == &controller) ItemTask::FocusFirstReward(m_taskCards);
}

void WndCalendar::OnViewClose() {
    for (const auto& part : {m_contTasks, m_contCalendar, m_contButtons, m_contChain}) part->View().Close();
}

void WndCalendar::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::TaskUpdateButton) {
        OnTaskButton(param.Int());
    } else if (e == KelEvent::MessageBoxResult) {
        // Message boxes of other kinds answer through the same event, hence the test of the type.
        // A refusal does nothing.
        const auto answer = UnpackEvent<MessageBoxAnswer>(param);
        if (answer.type == MessageBoxType::TaskUpdate && answer.isAccepted) RequestUpdate();
    } else if (e == KelEvent::DailyTasksUpdated) {
        RefreshCards();
    }
}

// Decides between asking the player and acting at once. A slot without a task or without a card is
// ignored.
void WndCalendar::OnTaskButton(int slot) {
    const auto task = m_taskManager->TaskInSlot(slot);
    if (!task || !m_taskCards.Contains(slot)) return;
    // Stored before either path below: RequestUpdate reads it, and the message box's answer is not
    // asked for a slot.
    m_pressedSlot = slot;
    // A completed task needs no confirmation, so the box is skipped.
    if (task->Status() == Status::Completed) return RequestUpdate();

    // An awarded task is offered a refresh, and one in any other remaining state a replacement.
    // The choice only changes the texts; both answers lead to the same RequestUpdate.
    const bool isPaidOut = task->Status() == Status::Awarded;
    m_pages->Event(KelEvent::MessageBox,
                   PackEvent(MessageBoxMessage{.type = MessageBoxType::TaskUpdate,
                                               .title = task->Name(),
                                               .text = isPaidOut ? "UI_MB_RefreshTask_Text" : "UI_MB_ReplaceTask_Text",
                                               .accept = isPaidOut ? "UI_MB_RefreshTask_Confirm" : "UI_MB_ReplaceTask_Confirm",
                                               .cancel = "UI_MB_Cancel",
                                               .price = m_taskManager->UpdatePrice(*task).value_or(CurrencyValue())}));
}

void WndCalendar::RequestUpdate() {
    // Copied so that RefreshCards can tell which card the coming update is about. With no slot
    // pressed yet, nothing is sent.
    m_updatingNow = m_pressedSlot;
    if (m_updatingNow) m_pages->Event(KelEvent::TaskUpdate, PackEvent(TaskUpdateMessage{.slot = *m_updatingNow}));
}

void WndCalendar::RefreshCards() {
    // The request is cleared as it is read, so it narrows one refresh only and the next unasked
    // update reaches every card.
    const std::optional<int> only = std::exchange(m_updatingNow, std::nullopt);
    for (const auto& [slot, card] : m_taskCards) {
        // With only at 2, just slot 2 passes. With only empty, value_or gives back the slot
        // itself, so each slot equals itself and all pass. A slot that has no task now keeps its
        // card as it was.
        if (const auto task = m_taskManager->TaskInSlot(slot); task && slot == only.value_or(slot)) card->Setup({task});
    }
}

}  // namespace Orv
