#include "game/hud/tasks/wnd_battle_tasks.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_battle_tasks_manager.h"
#include "game/contracts/economy/task.h"
#include "game/contracts/profile/i_profile.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

void WndBattleTasks::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("itemsParent", m_itemsParent);
}

void WndBattleTasks::Inject(Container& services) {
    BKController::Inject(services);
    m_battleTasks = services.TryGet<IBattleTasksManager>();
}

void WndBattleTasks::Init() {
    for (const auto& task : m_profile->DailyTasks()) AddLine(task);
    EnableWidget("Empty", m_profile->DailyTasks().empty());
    if (m_battleTasks) EnableUpdate();
}

void WndBattleTasks::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1) return;
    for (const Line& line : m_lines) ShowProgress(line);
}

const Clamper& WndBattleTasks::ProgressOf(const Task& task) const {
    if (!m_battleTasks) return task.Progress();
    const auto& followed = m_battleTasks->ActiveTasks();
    const auto found = std::ranges::find_if(followed, [&](const auto& each) { return &each->Task() == &task; });
    return found == followed.end() ? task.Progress() : (*found)->Progress();
}

void WndBattleTasks::ShowProgress(const Line& line) const {
    if (!line.item) return;
    const Clamper& progress = ProgressOf(*line.task);
    line.item->SetWidget("Bar", progress.Max() > 0 ? progress.Current() / progress.Max() : 0.0f);
    line.item->SetWidget("Progress", fmt::format("{} / {}", progress.Current(), progress.Max()));
}

void WndBattleTasks::AddLine(std::shared_ptr<const Task> shown) {
    const Task& task = *shown;
    KelController& line = AddChild(KelItem::BattleTaskLine, m_itemsParent);
    line.SetWidget("Text", task.Name());
    if (const auto descriptions = task.Descriptions(); !descriptions.empty()) line.SetWidget("Title", descriptions.front());
    ShowProgress(m_lines.emplace_back(Line{.item = line, .task = std::move(shown)}));
    if (m_tools->HasSprite(task.Icon())) line.SetWidget("Icon", m_tools->LoadSprite(task.Icon()));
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
