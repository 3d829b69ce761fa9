/*
 * Builds the task list once, in Init, with one child line for each active task. Later progress is
 * not followed: the lines keep the values they were filled with.
 */
#include "game/hud/tasks/wnd_battle_tasks.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_task_manager.h"
#include "game/contracts/economy/task.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

void WndBattleTasks::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("itemsParent", m_itemsParent);
}

void WndBattleTasks::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_taskManager);
}

void WndBattleTasks::Init() {
    // The window holds its own copy of the shared pointers, so the tasks stay alive even if the
    // manager drops them.
    m_contentTasks = m_taskManager->ActiveTasks();
    for (const auto& task : m_contentTasks) AddLine(*task);
    EnableWidget("Empty", m_contentTasks.empty());
}

void WndBattleTasks::AddLine(const Task& task) {
    KelController& line = AddChild(KelItem::BattleTaskLine, m_itemsParent);
    line.SetWidget("Text", task.Name());
    if (const auto descriptions = task.Descriptions(); !descriptions.empty()) line.SetWidget("Title", descriptions.front());
    const Clamper& progress = task.Progress();
    // Progress of 3 out of 12 fills 0.25 of the bar; a maximum of 0 gives an empty bar instead of
    // a division by zero.
    line.SetWidget("Bar", progress.Max() > 0 ? progress.Current() / progress.Max() : 0.0f);
    line.SetWidget("Progress", fmt::format("{} / {}", progress.Current(), progress.Max()));
    if (m_tools->HasSprite(task.Icon())) line.SetWidget("Icon", m_tools->LoadSprite(task.Icon()));
    // Only the first reward is shown. This return skips the reward widgets, so anything meant for
    // every task belongs above it.
    if (task.Rewards().empty()) return;
    const CurrencyValue& reward = task.Rewards().front();
    line.SetWidget("Value", m_tools->CurrencyFormat(reward.Amount()));
    line.SetWidget("CurrencyIcon", m_tools->GetPriceIcon(reward.Type()));
}

void WndBattleTasks::OnChildClick(const KelViewEventArgs& e) {
    constexpr int kBackButton = 22;
    if (e.Index() == kBackButton) m_pages->NavigateBack();
}

}  // namespace Orv
