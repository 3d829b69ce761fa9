#include "game/hangar/calendar/panel_battle_tasks.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_task_manager.h"
#include "game/contracts/messages/task_update_message.h"
#include "game/hangar/calendar/item_task.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

/// A task's card among a battle's results, where it can only be collected.
KelParams ResultCardOf(const std::shared_ptr<Task>& task) {
    return PackEvent(TaskCardSetup{.task = task, .isLive = false});
}

}  // namespace

void PanelBattleTasks::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("tasksParent", m_tasksParent);
}

void PanelBattleTasks::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_taskManager);
}

void PanelBattleTasks::Init() {
    EnableEvents();
    for (int count = 0; const auto& task : m_taskManager->ActiveTasks())
        m_cards[task->Slot()] = AddItem(KelItem::Task, m_tasksParent, ++count, ResultCardOf(task));
    EnableWidget("Empty", m_taskManager->ActiveTasks().empty());
    FocusReward();
}

void PanelBattleTasks::OnSwitchedOn() {
    BKController::OnSwitchedOn();
    FocusReward();
}

void PanelBattleTasks::FocusReward() {
    // Continue is dimmed on this tab, so a reward that waits is what Enter takes, as the frame on its Collect says. The
    // cards are filled as they start, after the panel has.
    DelayedAction(0, [this] {
        if (Owner().IsActiveInHierarchy()) ItemTask::FocusFirstReward(m_cards);
    });
}

void PanelBattleTasks::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::TaskUpdateButton && m_cards.Contains(param.Int()))
        m_pages->Event(KelEvent::TaskUpdate, PackEvent(TaskUpdateMessage{.slot = param.Int()}));
    if (e != KelEvent::DailyTasksUpdated) return;
    for (const auto& [slot, card] : m_cards) {
        if (const auto task = m_taskManager->TaskInSlot(slot)) card->Setup(ResultCardOf(task));
    }
}

}  // namespace Orv
